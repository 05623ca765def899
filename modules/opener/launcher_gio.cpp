// The desktop hand-over on Linux: GIO's default handlers, a spawned program
// with an argument vector, and the file manager's ShowItems over D-Bus.
#include <gio/gio.h>

#include <memory>

#include "launcher.hpp"

namespace opener {
namespace {

struct GErrorFree {
  void operator()(GError* error) const { g_error_free(error); }
};
using ErrorPtr = std::unique_ptr<GError, GErrorFree>;

// Takes ownership of the GError and frees it on return; a null error still yields a message.
shell::Status from_gerror(GError* raw, std::string_view what) {
  const ErrorPtr error(raw);
  return shell::Error{std::string(what) + ": " + (error ? error->message : "unknown error")};
}

shell::Status spawn(const std::string& program, const std::string& target) {
  // argv, not a command line: the target can't become a second command.
  gchar* argv[] = {const_cast<gchar*>(program.c_str()), const_cast<gchar*>(target.c_str()), nullptr};
  GError* error = nullptr;
  // G_SPAWN_SEARCH_PATH looks the program up in PATH; the spawn is asynchronous, so success means
  // the process started, not that it opened the target.
  if (!g_spawn_async(nullptr, argv, nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, nullptr, &error)) {
    return from_gerror(error, "failed to start " + program);
  }
  return shell::success();
}

// Expects a URI; open_path converts file paths before calling it.
shell::Status launch_default(const std::string& uri) {
  GError* error = nullptr;
  if (!g_app_info_launch_default_for_uri(uri.c_str(), nullptr, &error)) {
    return from_gerror(error, "failed to open " + uri);
  }
  return shell::success();
}

// Turns a path into a file URI, the form both the default handler and ShowItems take.
std::string uri_of_path(std::string_view path) {
  GFile* file = g_file_new_for_path(std::string(path).c_str());
  gchar* uri = g_file_get_uri(file);
  std::string text(uri);
  g_free(uri);
  g_object_unref(file);
  return text;
}

bool show_items_over_dbus(const std::vector<std::string>& paths) {
  GError* error = nullptr;
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
  if (bus == nullptr) {
    g_clear_error(&error);
    return false;
  }
  GVariantBuilder uris;
  g_variant_builder_init(&uris, G_VARIANT_TYPE("as"));
  for (const auto& path : paths) g_variant_builder_add(&uris, "s", uri_of_path(path).c_str());
  // ShowItems takes the list of URIs and a startup id, here empty; the call waits at most 5000 ms.
  GVariant* reply = g_dbus_connection_call_sync(
      bus, "org.freedesktop.FileManager1", "/org/freedesktop/FileManager1", "org.freedesktop.FileManager1",
      "ShowItems", g_variant_new("(ass)", &uris, ""), nullptr, G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, &error);
  // The connection is needed only for the call, so it is released before the reply is checked.
  g_object_unref(bus);
  if (reply == nullptr) {
    g_clear_error(&error);  // no file manager on the bus: the caller falls back
    return false;
  }
  g_variant_unref(reply);
  return true;
}

}  // namespace

shell::Status open_url(std::string_view url, const std::optional<std::string>& program) {
  // A chosen program receives the URL unchanged as its only argument.
  if (program) return spawn(*program, std::string(url));
  return launch_default(std::string(url));
}

shell::Status open_path(std::string_view path, const std::optional<std::string>& program) {
  if (program) return spawn(*program, std::string(path));
  // Only the default route converts to a URI; a chosen program gets the path as given.
  return launch_default(uri_of_path(path));
}

shell::Status reveal_items(const std::vector<std::string>& paths) {
  // An empty list is refused before the session bus is touched.
  if (paths.empty()) return shell::Error{"no items to reveal"};
  if (show_items_over_dbus(paths)) return shell::success();
  GFile* file = g_file_new_for_path(paths.front().c_str());
  GFile* parent = g_file_get_parent(file);
  // A root path has no parent, so the item's own URI is opened instead.
  gchar* folder = g_file_get_uri(parent != nullptr ? parent : file);
  const std::string folder_uri(folder);
  g_free(folder);
  if (parent != nullptr) g_object_unref(parent);
  g_object_unref(file);
  return launch_default(folder_uri);
}

}  // namespace opener
