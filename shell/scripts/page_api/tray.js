// Icons in the system tray, with their menu, tooltip and click events.
import { Channel, invoke, Resource } from "./core.js";
import { transformImage } from "./image.js";
import { addCommandMethods } from "./prototype_methods.js";

const call = (command, args) => invoke(`plugin:tray|${command}`, args);

export class TrayIcon extends Resource {
  #id;

  constructor(rid, id) {
    super(rid);
    this.#id = id;
  }

  get id() {
    return this.#id;
  }

  // Resolves to null when no tray icon has that id.
  static async getById(id) {
    const rid = await call("get_by_id", { id });
    return rid == null ? null : new TrayIcon(rid, id);
  }

  static async removeById(id) {
    return call("remove_by_id", { id });
  }

  // `action` receives the tray icon's events (clicks, pointer enter and leave).
  static async new({ action, icon, ...options } = {}) {
    const [rid, id] = await call("new", {
      options: { ...options, ...(icon !== undefined && { icon: transformImage(icon) }) },
      handler: new Channel(action),
    });
    return new TrayIcon(rid, id);
  }
}

addCommandMethods(TrayIcon, (tray, command, args) => call(command, { rid: tray.rid, ...args }), {
  setIcon: ["set_icon", "icon", transformImage],
  setMenu: ["set_menu", "menu"],
  setTooltip: ["set_tooltip", "tooltip"],
  setTitle: ["set_title", "title"],
  setVisible: ["set_visible", "visible"],
  setTempDirPath: ["set_temp_dir_path", "path"],
  setIconAsTemplate: ["set_icon_as_template", "asTemplate"],
  setShowMenuOnLeftClick: ["set_show_menu_on_left_click", "onLeft"],
});
