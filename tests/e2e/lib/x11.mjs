// Questions to the X server and input into it, through the ordinary X tools.
// Every call is bounded in time.
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';

const run = promisify(execFile);

export class X11 {
  constructor(env) {
    this.env = env;
  }

  async tool(command, args, timeoutMs = 10000) {
    const { stdout } = await run(command, args, { env: this.env, timeout: timeoutMs });
    return stdout;
  }

  // The visible top-level windows of process `pid`, waiting until there is one.
  // xdotool's search walks the whole window tree and gives up with BadWindow
  // when any window in it (a tooltip, a frame the window manager swaps) goes
  // away mid-walk, so a search that meets one is made again, a few times.
  async windowsOf(pid, timeoutMs = 20000) {
    for (let attempt = 1; ; attempt += 1) {
      try {
        const out = await this.tool('xdotool', ['search', '--sync', '--onlyvisible', '--pid', String(pid)], timeoutMs);
        return out.split('\n').filter(Boolean).map(Number);
      } catch (error) {
        if (attempt >= 5 || !String(error.stderr ?? error.message).includes('BadWindow')) throw error;
      }
    }
  }

  // The window's own size in physical pixels: for a framed window, the client area.
  async size(window) {
    const out = await this.tool('xwininfo', ['-id', String(window)]);
    return { width: Number(/Width: (\d+)/.exec(out)[1]), height: Number(/Height: (\d+)/.exec(out)[1]) };
  }

  // The value of a window property as xprop prints it after "=" (quoted for
  // texts), or null when the window does not have the property.
  async property(window, name) {
    return propertyValue(await this.tool('xprop', ['-id', String(window), name]));
  }

  async rootProperty(name) {
    return propertyValue(await this.tool('xprop', ['-root', name]));
  }

  // Real input through the XTEST extension, as from a keyboard and mouse.
  async xdotool(...args) {
    return this.tool('xdotool', args);
  }
}

// xprop prints "NAME(TYPE) = value", "NAME(TYPE): value" for some types, and
// "NAME:  not found." when the property is absent.
function propertyValue(out) {
  const match = /^[^=:]*\)(?: =|:) ?(.*)$/s.exec(out.trim());
  return match === null ? null : match[1];
}
