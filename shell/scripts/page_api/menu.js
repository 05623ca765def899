// Native menus: menus, submenus and their items. Each is a native resource
// addressed by its id together with its kind; items made from plain options
// inside a parent's options are made natively along with the parent.
import { labelOf } from "./bridge.js";
import { Channel, invoke, Resource, SERIALIZE_TO_IPC_FN } from "./core.js";
import { transformImage } from "./image.js";
import { addCommandMethods } from "./prototype_methods.js";

const call = (command, args) => invoke(`plugin:menu|${command}`, args);
const send = (item, command, args) => call(command, { rid: item.rid, kind: item.kind, ...args });

// Options as the native side takes them: images converted, the action
// callback replaced by a channel that delivers the activated item's id, and
// nested plain-option items converted the same way.
function optionsToIpc({ action, icon, items, ...options } = {}) {
  return {
    ...options,
    ...(action && { handler: new Channel(action) }),
    ...(icon !== undefined && { icon: transformImage(icon) }),
    ...(items && { items: itemsToIpc(items) }),
  };
}

// One item or a list of them, each an item object or plain options.
function itemsToIpc(items) {
  return [].concat(items).map((item) => (item instanceof MenuItemBase ? item : optionsToIpc(item)));
}

// Each subclass names its native kind.
class MenuItemBase extends Resource {
  #id;

  constructor(rid, id) {
    super(rid);
    this.#id = id;
  }

  get id() {
    return this.#id;
  }

  get kind() {
    return this.constructor.kind;
  }

  static async new(options) {
    const [rid, id] = await call("new", { kind: this.kind, options: optionsToIpc(options) });
    return new this(rid, id);
  }

  [SERIALIZE_TO_IPC_FN]() {
    return [this.rid, this.kind];
  }
}

// What menus and submenus share: the list of their items.
class ItemContainer extends MenuItemBase {
  append(items) {
    return send(this, "append", { items: itemsToIpc(items) });
  }

  prepend(items) {
    return send(this, "prepend", { items: itemsToIpc(items) });
  }

  insert(items, position) {
    return send(this, "insert", { items: itemsToIpc(items), position });
  }

  remove(item) {
    return send(this, "remove", { item });
  }

  // Resolves to the removed item, or null when there was none at `position`.
  async removeAt(position) {
    return itemOrNull(await send(this, "remove_at", { position }));
  }

  async items() {
    return (await send(this, "items", {})).map(itemFromKind);
  }

  async get(id) {
    return itemOrNull(await send(this, "get", { id }));
  }

  // Shows the menu at `at` (a position in the window) or at the cursor.
  popup(at, window) {
    return send(this, "popup", { at: at ?? null, window: labelOf(window) });
  }
}

export class Menu extends ItemContainer {
  static kind = "Menu";

  // The platform's standard application menu.
  static async default() {
    const [rid, id] = await call("create_default");
    return new Menu(rid, id);
  }

  // Both resolve to the menu that had the place before, or null.
  async setAsAppMenu() {
    return menuOrNull(await send(this, "set_as_app_menu", {}));
  }

  async setAsWindowMenu(window) {
    return menuOrNull(await send(this, "set_as_window_menu", { window: labelOf(window) }));
  }
}

export class Submenu extends ItemContainer {
  static kind = "Submenu";
}

export class MenuItem extends MenuItemBase {
  static kind = "MenuItem";
}

export class CheckMenuItem extends MenuItemBase {
  static kind = "Check";
}

export class IconMenuItem extends MenuItemBase {
  static kind = "Icon";
}

// An item whose text and action the system defines (separator, copy, quit...).
export class PredefinedMenuItem extends MenuItemBase {
  static kind = "Predefined";
}

const TEXT = { text: "text", setText: ["set_text", "text"] };
const ENABLED = { isEnabled: "is_enabled", setEnabled: ["set_enabled", "enabled"] };
const ACCELERATOR = { setAccelerator: ["set_accelerator", "accelerator"] };
const CHECKED = { isChecked: "is_checked", setChecked: ["set_checked", "checked"] };
// An icon is an image or a NativeIcon name.
const ICON = { setIcon: ["set_icon", "icon", transformImage] };

addCommandMethods(MenuItem, send, { ...TEXT, ...ENABLED, ...ACCELERATOR });
addCommandMethods(CheckMenuItem, send, { ...TEXT, ...ENABLED, ...ACCELERATOR, ...CHECKED });
addCommandMethods(IconMenuItem, send, { ...TEXT, ...ENABLED, ...ACCELERATOR, ...ICON });
addCommandMethods(PredefinedMenuItem, send, TEXT);
addCommandMethods(Submenu, send, {
  ...TEXT,
  ...ENABLED,
  ...ICON,
  setAsWindowsMenuForNSApp: "set_as_windows_menu_for_nsapp",
  setAsHelpMenuForNSApp: "set_as_help_menu_for_nsapp",
});

const KINDS = [Menu, Submenu, MenuItem, CheckMenuItem, IconMenuItem, PredefinedMenuItem];

// The page object for an item the native side describes as [rid, id, kind].
export function itemFromKind([rid, id, kind]) {
  const cls = KINDS.find((candidate) => candidate.kind === kind);
  return new cls(rid, id);
}

const itemOrNull = (described) => (described ? itemFromKind(described) : null);
const menuOrNull = (described) => (described ? new Menu(described[0], described[1]) : null);

// Icons the system draws itself, by name.
export const NativeIcon = Object.freeze(
  Object.fromEntries(
    [
      "Add",
      "Advanced",
      "Bluetooth",
      "Bookmarks",
      "Caution",
      "Computer",
      "EnterFullScreen",
      "ExitFullScreen",
      "Folder",
      "GoLeft",
      "GoRight",
      "Home",
      "Info",
      "ListView",
      "LockLocked",
      "LockUnlocked",
      "Network",
      "Refresh",
      "Remove",
      "Share",
      "StopProgress",
      "TrashEmpty",
      "TrashFull",
      "User",
      "UserGroup",
    ].map((name) => [name, name]),
  ),
);
