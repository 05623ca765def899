// A strict parser for the absolute URLs the shell compiles in and judges by.
#include "url.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace shell {
namespace {

std::string lower(std::string_view text) {
  std::string out(text);
  // Lowercases byte by byte through `std::tolower`, so the scheme and host compare
  // case-insensitively.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

bool valid_scheme(std::string_view scheme) {
  // A scheme starts with a letter and continues with letters, digits, "+", "-" or ".".
  if (scheme.empty() || std::isalpha(static_cast<unsigned char>(scheme.front())) == 0) return false;
  return std::all_of(scheme.begin(), scheme.end(), [](unsigned char c) {
    return std::isalnum(c) != 0 || c == '+' || c == '-' || c == '.';
  });
}

bool valid_host(std::string_view host) {
  if (host.empty()) return false;
  // A bracketed host needs something between the brackets; what is inside is not checked further.
  if (host.front() == '[') return host.back() == ']' && host.size() > 2;
  return std::all_of(host.begin(), host.end(), [](unsigned char c) {
    // "%" is allowed, so percent escapes pass through without being decoded or checked.
    return std::isalnum(c) != 0 || c == '-' || c == '.' || c == '_' || c == '~' || c == '%';
  });
}

// Also marks the schemes that must have an authority, as `parse_url` checks.
std::optional<std::uint16_t> default_port(std::string_view scheme) {
  if (scheme == "http" || scheme == "ws") return 80;
  if (scheme == "https" || scheme == "wss") return 443;
  return std::nullopt;
}

}  // namespace

std::string Url::to_string() const {
  std::string text = scheme + ":";
  if (has_authority) {
    text += "//" + host;
    if (port) text += ":" + std::to_string(*port);
    // An authority form with an empty path is written with "/", and the port appears only when one
    // was stored.
    text += path.empty() ? "/" : path;
  } else {
    text += path;
  }
  if (!query.empty()) text += "?" + query;
  if (!fragment.empty()) text += "#" + fragment;
  return text;
}

std::string Url::origin() const {
  if (host.empty()) return "null";
  std::string text = scheme + "://" + host;
  if (port) text += ":" + std::to_string(*port);
  return text;
}

std::optional<std::uint16_t> Url::port_or_default() const { return port ? port : default_port(scheme); }

Result<Url> parse_url(std::string_view text) {
  const auto fail = [&] { return Error{"invalid URL \"" + std::string(text) + "\""}; };
  // Spaces, control characters and DEL anywhere fail; surrounding whitespace is not trimmed.
  if (std::any_of(text.begin(), text.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; })) return fail();
  const auto colon = text.find(':');
  if (colon == std::string_view::npos || !valid_scheme(text.substr(0, colon))) return fail();

  Url url;
  url.scheme = lower(text.substr(0, colon));
  std::string_view rest = text.substr(colon + 1);
  // The fragment is taken before the query, so a "?" after "#" stays in the fragment: "a:b#x?y"
  // has the fragment "x?y" and no query.
  if (const auto hash = rest.find('#'); hash != std::string_view::npos) {
    url.fragment = rest.substr(hash + 1);
    rest = rest.substr(0, hash);
  }
  if (const auto question = rest.find('?'); question != std::string_view::npos) {
    url.query = rest.substr(question + 1);
    rest = rest.substr(0, question);
  }
  if (rest.substr(0, 2) != "//") {
    // Web schemes always need an authority; others (mailto:, tel:) carry an opaque path.
    if (default_port(url.scheme) || rest.empty()) return fail();
    url.path = rest;
    return url;
  }
  rest.remove_prefix(2);
  url.has_authority = true;
  const auto slash = rest.find('/');
  std::string_view authority = rest.substr(0, slash);
  url.path = slash == std::string_view::npos ? "/" : std::string(rest.substr(slash));
  if (authority.find('@') != std::string_view::npos) return fail();  // no credentials in compiled-in or judged URLs

  std::string_view host = authority;
  const auto bracket = authority.rfind(']');
  const auto port_colon = authority.rfind(':');
  // Using the last "]" and the last ":" keeps an IPv6 literal's colons out of the port:
  // "[::1]:8080" gives the host "[::1]" and port 8080, while "[::1]" has no port.
  if (port_colon != std::string_view::npos && (bracket == std::string_view::npos || port_colon > bracket)) {
    const std::string_view port_text = authority.substr(port_colon + 1);
    host = authority.substr(0, port_colon);
    if (!port_text.empty()) {
      unsigned value = 0;
      auto [ptr, ec] = std::from_chars(port_text.data(), port_text.data() + port_text.size(), value);
      if (ec != std::errc{} || ptr != port_text.data() + port_text.size() || value > 65535) return fail();
      if (default_port(url.scheme) != value) url.port = static_cast<std::uint16_t>(value);
    }
  }
  if (!valid_host(host)) {
    // file:///path has an empty host and is still absolute.
    if (!(host.empty() && url.scheme == "file")) return fail();
  }
  // The host is stored lowercased, a bracketed one included; the path, query and fragment keep
  // their case.
  url.host = lower(host);
  return url;
}

}  // namespace shell
