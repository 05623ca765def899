// The application as a whole: its identity, visibility, theme and data stores.
import { addPluginListener, invoke } from "./core.js";
import { Image } from "./image.js";

const call = (command, args) => invoke(`plugin:app|${command}`, args);

export const getName = () => call("name");
export const getVersion = () => call("version");
export const getIdentifier = () => call("identifier");
export const getShellVersion = () => call("shell_version");
export const getBundleType = () => call("bundle_type");
export const show = () => call("app_show");
export const hide = () => call("app_hide");
export const setTheme = (theme) => call("set_app_theme", { theme: theme ?? null });
export const setDockVisibility = (visible) => call("set_dock_visibility", { visible });
export const fetchDataStoreIdentifiers = () => call("fetch_data_store_identifiers");
export const removeDataStore = (uuid) => call("remove_data_store", { uuid });

// Resolves to null when the application has no default window icon.
export async function defaultWindowIcon() {
  const rid = await call("default_window_icon");
  return rid == null ? null : new Image(rid);
}

export const onBackButtonPress = (handler) => addPluginListener("app", "back-button", handler);
