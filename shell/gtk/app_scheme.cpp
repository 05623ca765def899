// Answers requests of the internal origin from the asset store. Only GETs of
// known paths on host "localhost" find a file; everything else is a 404, so
// that no other host name can pose as the internal origin.
#include "shell/gtk/app_scheme.hpp"

#include <array>
#include <utility>

#include "shell/gtk/scheme_response.hpp"

namespace shell::gtk {
namespace {

// host_is_ours compares the request's host to this whole string; a port is not part of the host
// GUri gives.
constexpr std::string_view kHost = "localhost";

// Returns the type of the first suffix that matches, in table order. For example "/a.mjs" gives
// text/javascript, while "/a.js.map" matches none of them and gives application/octet-stream.
std::string_view media_type(std::string_view path) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 10> kTypes{{
      {".html", "text/html"},
      {".js", "text/javascript"},
      {".mjs", "text/javascript"},
      {".css", "text/css"},
      {".json", "application/json"},
      {".svg", "image/svg+xml"},
      {".png", "image/png"},
      {".ico", "image/x-icon"},
      {".wasm", "application/wasm"},
      {".txt", "text/plain"},
  }};
  for (const auto& [extension, type] : kTypes) {
    if (path.ends_with(extension)) return type;
  }
  return "application/octet-stream";
}

bool host_is_ours(WebKitURISchemeRequest* request) {
  // A URI that GUri cannot parse counts as not ours. The parsed URI is released on the one path
  // that keeps it.
  GUri* uri = g_uri_parse(webkit_uri_scheme_request_get_uri(request), G_URI_FLAGS_NONE, nullptr);
  if (uri == nullptr) return false;
  const char* host = g_uri_get_host(uri);
  // A URI with no host fails here, as does any host other than kHost.
  const bool ours = host != nullptr && kHost == host;
  g_uri_unref(uri);
  return ours;
}

void on_request(WebKitURISchemeRequest* request, gpointer data) {
  const auto& assets = *static_cast<const AssetStore*>(data);
  const std::string_view method = webkit_uri_scheme_request_get_http_method(request);
  const std::string_view path = webkit_uri_scheme_request_get_path(request);
  // assets.get runs only for a GET on the internal host; any other request leaves file empty and
  // is answered with the 404.
  auto file = method == "GET" && host_is_ours(request) ? assets.get(path) : std::nullopt;
  if (!file) {
    // The 404 has an empty text/plain body.
    respond(request, {.status = 404, .content_type = "text/plain", .headers = {}}, std::string());
    return;
  }
  // The bare root gets index.html's type, so "/" is sent as text/html, while the asset store is
  // still asked for "/" itself.
  const std::string_view type = media_type(path == "/" ? "/index.html" : path);
  respond(request, {.status = 200, .content_type = type, .headers = {}}, std::move(*file));
}

}  // namespace

// One leading slash is dropped so that the join has one: "/a/b.js" and "a/b.js" both give
// kInternalOrigin followed by "/a/b.js".
std::string app_url(std::string_view path) {
  std::string url = std::string(kInternalOrigin) + "/";
  url += path.starts_with('/') ? path.substr(1) : path;
  return url;
}

// The scheme is marked secure and CORS-enabled before its handler is registered. The store is
// passed as user data with no destroy notify, so it must outlive the context; on_request only
// reads it through a const pointer.
void serve_assets(WebKitWebContext* context, const AssetStore& assets) {
  const std::string scheme(kAppScheme);
  auto* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());
  webkit_web_context_register_uri_scheme(context, scheme.c_str(), on_request, const_cast<AssetStore*>(&assets),
                                         nullptr);
}

}  // namespace shell::gtk
