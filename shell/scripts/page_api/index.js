// The page API: one object of twelve modules, published as the shell's page
// global and kept in the page-level variable __SHELL_PAGE_API__, which the
// bundle declares ahead of this code, so that it stays reachable whatever the
// page does to the global.
import * as app from "./app.js";
import * as core from "./core.js";
import * as dpi from "./dpi.js";
import * as event from "./event.js";
import * as image from "./image.js";
import * as menu from "./menu.js";
import * as mocks from "./mocks.js";
import * as path from "./path.js";
import * as tray from "./tray.js";
import * as webview from "./webview.js";
import * as webviewWindow from "./webview_window.js";
import * as windowModule from "./window.js";

const api = { app, core, dpi, event, image, menu, mocks, path, tray, webview, webviewWindow, window: windowModule };

window.__SHELL__ = __SHELL_PAGE_API__ = api;
