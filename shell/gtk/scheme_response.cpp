// The engine reads an answer from a stream; the body's own buffer backs it,
// and is freed when the engine is done with the stream.
#include "shell/gtk/scheme_response.hpp"

#include "shell/gtk/gobject_ptr.hpp"

namespace shell::gtk {
namespace {

template <class Buffer>
GBytes* bytes_taking(Buffer body) {
  auto* held = new Buffer(std::move(body));
  return g_bytes_new_with_free_func(
      held->data(), held->size(), [](gpointer buffer) { delete static_cast<Buffer*>(buffer); }, held);
}

void respond_with(WebKitURISchemeRequest* request, const SchemeAnswer& answer, GBytes* body) {
  GObjectPtr<GInputStream> stream(g_memory_input_stream_new_from_bytes(body));
  GObjectPtr<WebKitURISchemeResponse> response(
      webkit_uri_scheme_response_new(stream.get(), static_cast<gint64>(g_bytes_get_size(body))));
  g_bytes_unref(body);
  webkit_uri_scheme_response_set_status(response.get(), static_cast<guint>(answer.status), nullptr);
  if (!answer.content_type.empty()) {
    webkit_uri_scheme_response_set_content_type(response.get(), std::string(answer.content_type).c_str());
  }
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  // The page reads the media type from the headers, which replace the
  // response's own content type once they are set.
  if (!answer.content_type.empty()) {
    soup_message_headers_append(headers, "Content-Type", std::string(answer.content_type).c_str());
  }
  for (const auto& [name, value] : answer.headers) soup_message_headers_append(headers, name.c_str(), value.c_str());
  webkit_uri_scheme_response_set_http_headers(response.get(), headers);  // takes the headers
  webkit_uri_scheme_request_finish_with_response(request, response.get());
}

}  // namespace

void respond(WebKitURISchemeRequest* request, const SchemeAnswer& answer, std::string body) {
  respond_with(request, answer, bytes_taking(std::move(body)));
}

void respond(WebKitURISchemeRequest* request, const SchemeAnswer& answer, std::vector<std::uint8_t> body) {
  respond_with(request, answer, bytes_taking(std::move(body)));
}

}  // namespace shell::gtk
