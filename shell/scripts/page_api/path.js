// File system paths: the base directories the native side resolves, and path
// arithmetic done natively so that it follows the system's rules.
import { internals } from "./bridge.js";
import { invoke } from "./core.js";

// Numbered as the native side expects: 1-12 the user's and the system's
// folders, 13-17 the application's own folders, 18-23 the remaining folders.
export const BaseDirectory = Object.freeze({
  Audio: 1,
  Cache: 2,
  Config: 3,
  Data: 4,
  LocalData: 5,
  Document: 6,
  Download: 7,
  Picture: 8,
  Public: 9,
  Video: 10,
  Resource: 11,
  Temp: 12,
  AppConfig: 13,
  AppData: 14,
  AppLocalData: 15,
  AppCache: 16,
  AppLog: 17,
  Desktop: 18,
  Executable: 19,
  Font: 20,
  Home: 21,
  Runtime: 22,
  Template: 23,
});

const call = (command, args) => invoke(`plugin:path|${command}`, args);
const directory = (name, path) => call("resolve_directory", { directory: BaseDirectory[name], path });

export const audioDir = () => directory("Audio");
export const cacheDir = () => directory("Cache");
export const configDir = () => directory("Config");
export const dataDir = () => directory("Data");
export const localDataDir = () => directory("LocalData");
export const documentDir = () => directory("Document");
export const downloadDir = () => directory("Download");
export const pictureDir = () => directory("Picture");
export const publicDir = () => directory("Public");
export const videoDir = () => directory("Video");
export const resourceDir = () => directory("Resource");
export const tempDir = () => directory("Temp");
export const appConfigDir = () => directory("AppConfig");
export const appDataDir = () => directory("AppData");
export const appLocalDataDir = () => directory("AppLocalData");
export const appCacheDir = () => directory("AppCache");
export const appLogDir = () => directory("AppLog");
export const desktopDir = () => directory("Desktop");
export const executableDir = () => directory("Executable");
export const fontDir = () => directory("Font");
export const homeDir = () => directory("Home");
export const runtimeDir = () => directory("Runtime");
export const templateDir = () => directory("Template");

// A path below the application's resource folder.
export const resolveResource = (path) => directory("Resource", path);

export const basename = (path, ext) => call("basename", { path, ext });
export const dirname = (path) => call("dirname", { path });
export const extname = (path) => call("extname", { path });
export const isAbsolute = (path) => call("is_absolute", { path });
export const join = (...paths) => call("join", { paths });
export const normalize = (path) => call("normalize", { path });
export const resolve = (...paths) => call("resolve", { paths });

// The system's path separator and list delimiter, as the shell records them.
export const sep = () => internals().path.sep;
export const delimiter = () => internals().path.delimiter;
