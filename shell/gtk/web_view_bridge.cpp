// The message channel cannot say which frame sent a message: the engine
// offers the handler to every frame, cross-origin ones included. So every
// message is judged as coming from a remote page whatever the web view
// shows; a page of local origin reaches its grants over the "ipc" scheme.
#include "shell/gtk/web_view_bridge.hpp"

#include <optional>
#include <string>

#include "shell/gtk/page_content.hpp"

namespace shell::gtk {
namespace {

// What the channel's handler needs: the content manager's signal does not
// name the web view.
struct ChannelTie {
  BridgeEndpoint& endpoint;
  WebKitWebView* view;
};

// The text of a channel message; nothing for anything but a string.
std::optional<std::string> message_text(WebKitJavascriptResult* message) {
  JSCValue* value = webkit_javascript_result_get_js_value(message);
  if (!jsc_value_is_string(value)) return std::nullopt;
  gchar* text = jsc_value_to_string(value);
  std::string copy(text == nullptr ? "" : text);
  g_free(text);
  return copy;
}

void on_channel_message(WebKitUserContentManager* /*content*/, WebKitJavascriptResult* message, gpointer data) {
  auto& [endpoint, view] = *static_cast<ChannelTie*>(data);
  const std::string* label = endpoint.label_of(view);
  const auto text = message_text(message);
  if (label == nullptr || !text) return;
  const CallSite site{.window = *label, .webview = *label, .origin = CallOrigin::remote("")};
  if (auto script = endpoint.bridge.answer_channel(*text, site)) {
    webkit_web_view_evaluate_javascript(view, script->data(), static_cast<gssize>(script->size()), nullptr, nullptr,
                                        nullptr, nullptr, nullptr);
  }
}

void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
  if (event != WEBKIT_LOAD_COMMITTED) return;
  auto& endpoint = *static_cast<BridgeEndpoint*>(data);
  if (const std::string* label = endpoint.label_of(view)) endpoint.bridge.events().forget_webview(*label);
}

}  // namespace

void tie_to_bridge(WebKitWebView* view, BridgeEndpoint& endpoint) {
  const std::string signal = std::string("script-message-received::") + kChannelName;
  g_signal_connect_data(
      webkit_web_view_get_user_content_manager(view), signal.c_str(), G_CALLBACK(on_channel_message),
      new ChannelTie{endpoint, view}, [](gpointer tie, GClosure*) { delete static_cast<ChannelTie*>(tie); },
      G_CONNECT_DEFAULT);
  g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), &endpoint);
}

}  // namespace shell::gtk
