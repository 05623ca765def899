// Web view creation. Each view gets a content manager of its own so that the
// scripts and message handlers of one window never reach another's pages.
#include "shell/gtk/web_view.hpp"

#include <string>
#include <variant>

#include "shell/gtk/app_scheme.hpp"
#include "shell/gtk/gobject_ptr.hpp"

namespace shell::gtk {
namespace {

GObjectPtr<WebKitSettings> settings_for(const WindowConfig& window) {
  GObjectPtr<WebKitSettings> settings(webkit_settings_new());
  webkit_settings_set_enable_javascript(settings.get(), !window.javascriptDisabled);
  webkit_settings_set_enable_developer_extras(settings.get(), window.devtools.value_or(false));
  if (window.userAgent) webkit_settings_set_user_agent(settings.get(), window.userAgent->c_str());
  return settings;
}

std::string address_of(const WebviewUrl& url) {
  if (const auto* external = std::get_if<ExternalUrl>(&url)) return external->url.to_string();
  return app_url(std::get<AppPath>(url).path);
}

}  // namespace

Result<WebKitWebView*> create_web_view(const WindowConfig& window, WebKitWebContext* profile,
                                       WebKitUserContentManager* content) {
  const auto settings = settings_for(window);
  auto* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", profile, "settings", settings.get(),
                                            "user-content-manager", content, nullptr));
  if (view == nullptr) return Error{"the web view could not be created"};

  if (window.backgroundColor) {
    const auto& color = *window.backgroundColor;
    const GdkRGBA rgba{color.red / 255.0, color.green / 255.0, color.blue / 255.0, color.alpha / 255.0};
    webkit_web_view_set_background_color(view, &rgba);
  }
  // The address is loaded exactly as configured.
  webkit_web_view_load_uri(view, address_of(window.url).c_str());
  return view;
}

}  // namespace shell::gtk
