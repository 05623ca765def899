// Persistent profiles. The engine keeps cookies in memory unless told where to
// store them, so each profile names its cookie database explicitly.
#include "shell/gtk/web_profile.hpp"

#include <glib/gstdio.h>

#include "shell/gtk/user_folders.hpp"

namespace shell::gtk {
namespace {

// The folder is made here rather than left to the engine, so that it exists
// (and is private to the user) from the first start on.
std::optional<std::filesystem::path> prepared(std::filesystem::path folder) {
  if (folder.empty() || g_mkdir_with_parents(folder.c_str(), 0700) != 0) return std::nullopt;
  return folder;
}

}  // namespace

WebProfiles::WebProfiles(std::string_view identifier, std::function<void(WebKitWebContext*)> prepare)
    : prepare_(std::move(prepare)), defaultFolder_(prepared(local_data_folder() / identifier)) {}

WebKitWebContext* WebProfiles::for_window(const WindowConfig& window) {
  if (window.incognito) {
    ephemeral_.emplace_back(webkit_web_context_new_ephemeral());
    prepare_(ephemeral_.back().get());
    return ephemeral_.back().get();
  }
  const auto folder = window.dataDirectory ? prepared(*window.dataDirectory) : defaultFolder_;
  // Without a usable folder the engine's own default profile applies.
  if (!folder) return engine_default();
  return persistent(*folder);
}

WebKitWebContext* WebProfiles::engine_default() {
  WebKitWebContext* context = webkit_web_context_get_default();
  if (!defaultPrepared_) prepare_(context);
  defaultPrepared_ = true;
  return context;
}

WebKitWebContext* WebProfiles::persistent(const std::filesystem::path& folder) {
  if (auto known = persistent_.find(folder); known != persistent_.end()) return known->second.get();

  // Data and cache share the folder; the engine lays out its own subfolders.
  GObjectPtr<WebKitWebsiteDataManager> data(
      WEBKIT_WEBSITE_DATA_MANAGER(g_object_new(WEBKIT_TYPE_WEBSITE_DATA_MANAGER, "base-data-directory", folder.c_str(),
                                               "base-cache-directory", folder.c_str(), nullptr)));
  const auto cookies = folder / "cookies.sqlite";
  webkit_cookie_manager_set_persistent_storage(webkit_website_data_manager_get_cookie_manager(data.get()),
                                               cookies.c_str(), WEBKIT_COOKIE_PERSISTENT_STORAGE_SQLITE);
  GObjectPtr<WebKitWebContext> context(webkit_web_context_new_with_website_data_manager(data.get()));
  prepare_(context.get());
  return persistent_.emplace(folder, std::move(context)).first->second.get();
}

}  // namespace shell::gtk
