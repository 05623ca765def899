// Bridge calls over the "ipc" scheme. Who is calling is taken from what the
// engine says of the request, never from the page's words: the web view from
// the request itself, the origin from the Origin header the engine sets for
// the calling frame. Exactly the internal origin is local; "null", file:,
// data:, blob:, about:, web origins and a missing header are all remote.
#include "shell/gtk/ipc_scheme.hpp"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shell/gtk/app_scheme.hpp"
#include "shell/gtk/scheme_response.hpp"

namespace shell::gtk {
namespace {

constexpr const char* kScheme = "ipc";
// The largest body worth reading: one byte past the limit tells the bridge
// that the call is too large, however much more the page sent.
constexpr std::size_t kBodyReadLimit = kMaxPayloadBytes + 1;
constexpr std::size_t kReadChunk = std::size_t{64} << 10U;

std::string header(SoupMessageHeaders* headers, const char* name) {
  const char* value = headers == nullptr ? nullptr : soup_message_headers_get_one(headers, name);
  return value == nullptr ? std::string() : std::string(value);
}

// The engine hands the body over as a stream over memory it already holds,
// so reading it here does not wait.
std::vector<std::uint8_t> read_body(WebKitURISchemeRequest* request) {
  std::vector<std::uint8_t> body;
  GInputStream* stream = webkit_uri_scheme_request_get_http_body(request);
  if (stream == nullptr) return body;
  while (body.size() < kBodyReadLimit) {
    const std::size_t at = body.size();
    body.resize(std::min(at + kReadChunk, kBodyReadLimit));
    const gssize got = g_input_stream_read(stream, body.data() + at, body.size() - at, nullptr, nullptr);
    body.resize(at + static_cast<std::size_t>(std::max<gssize>(got, 0)));
    if (got <= 0) break;
  }
  g_object_unref(stream);
  return body;
}

// The calling origin may read the answer; no answer may be cached.
std::vector<std::pair<std::string, std::string>> answer_headers(const std::string& origin) {
  std::vector<std::pair<std::string, std::string>> headers{{"Cache-Control", "no-store"}, {"Vary", "Origin"}};
  if (!origin.empty()) headers.emplace_back("Access-Control-Allow-Origin", origin);
  return headers;
}

void answer_preflight(WebKitURISchemeRequest* request, SoupMessageHeaders* headers, const std::string& origin) {
  auto answer = answer_headers(origin);
  const std::string requested = header(headers, "Access-Control-Request-Headers");
  answer.emplace_back("Access-Control-Allow-Methods", "POST");
  answer.emplace_back("Access-Control-Allow-Headers", requested.empty() ? "Content-Type" : requested);
  answer.emplace_back("Access-Control-Max-Age", "600");
  respond(request, {.status = 204, .content_type = {}, .headers = std::move(answer)}, std::string());
}

void refuse(WebKitURISchemeRequest* request, const char* why) {
  GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_SUPPORTED, why);
  webkit_uri_scheme_request_finish_error(request, error);
  g_error_free(error);
}

CallOrigin origin_of(const std::string& origin) {
  return origin == kInternalOrigin ? CallOrigin::local() : CallOrigin::remote(origin);
}

void on_request(WebKitURISchemeRequest* request, gpointer data) {
  auto& endpoint = *static_cast<BridgeEndpoint*>(data);
  SoupMessageHeaders* headers = webkit_uri_scheme_request_get_http_headers(request);
  const std::string origin = header(headers, "Origin");
  const std::string_view method = webkit_uri_scheme_request_get_http_method(request);
  if (method == "OPTIONS") {
    answer_preflight(request, headers, origin);
    return;
  }
  if (method != "POST") {
    refuse(request, "the ipc scheme answers bridge calls only");
    return;
  }
  const std::string* label = endpoint.label_of(webkit_uri_scheme_request_get_web_view(request));
  if (label == nullptr) {
    refuse(request, "the call comes from no web view of the shell");
    return;
  }
  const std::string type = header(headers, "Content-Type");
  const std::vector<std::uint8_t> body = read_body(request);
  const CallSite site{.window = *label, .webview = *label, .origin = origin_of(origin)};
  IpcResponse answer = endpoint.bridge.answer_ipc(
      {.url = webkit_uri_scheme_request_get_uri(request), .content_type = type, .body = body}, site);
  respond(request, {.status = answer.status, .content_type = answer.content_type, .headers = answer_headers(origin)},
          std::move(answer.body));
}

}  // namespace

void answer_bridge_calls(WebKitWebContext* context, BridgeEndpoint& endpoint) {
  auto* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, kScheme);
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, kScheme);
  webkit_web_context_register_uri_scheme(context, kScheme, on_request, &endpoint, nullptr);
}

}  // namespace shell::gtk
