// A desktop session of its own for each test: an Xvfb server, optionally a
// window manager, a session bus, and a home with empty XDG folders. The shell
// runs in it with an environment built from scratch, so nothing of the
// caller's desktop leaks in.
import { mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';

import { paths } from './paths.mjs';
import { exitOf, ProcessGroup, readLine } from './processes.mjs';
import { waitUntil } from './timing.mjs';
import { X11 } from './x11.mjs';

export class DesktopSession {
  constructor() {
    this.processes = new ProcessGroup();
    this.root = mkdtempSync(path.join(tmpdir(), 'larchmoss-e2e-'));
    this.home = path.join(this.root, 'home');
    this.dataHome = path.join(this.home, '.local', 'share');
    for (const folder of [this.dataHome, path.join(this.home, '.config'), path.join(this.home, '.cache')]) {
      mkdirSync(folder, { recursive: true });
    }
    this.runtimeDir = path.join(this.root, 'runtime');
    mkdirSync(this.runtimeDir, { mode: 0o700 });
    this.display = null;
    this.bus = null;
  }

  // `screen` is Xvfb's "WIDTHxHEIGHTxDEPTH"; `windowManager` starts openbox.
  static async start({ screen = '1920x1200x24', windowManager = false } = {}) {
    const session = new DesktopSession();
    try {
      await session.startDisplay(screen);
      await session.startBus();
      if (windowManager) await session.startWindowManager();
    } catch (error) {
      await session.stop();
      throw error;
    }
    return session;
  }

  async startDisplay(screen) {
    const server = this.processes.start('Xvfb', ['-displayfd', '3', '-screen', '0', screen, '-nolisten', 'tcp'], {
      stdio: ['ignore', 'ignore', 'pipe', 'pipe'],
    });
    const number = await readLine(server.child.stdio[3], 15000, 'Xvfb to report its display');
    this.display = `:${number.trim()}`;
    this.x11 = new X11(this.baseEnv());
  }

  async startBus() {
    const daemon = this.processes.start('dbus-daemon', ['--session', '--nofork', '--nopidfile', '--print-address=1',
      `--address=unix:path=${path.join(this.runtimeDir, 'bus')}`], { stdio: ['ignore', 'pipe', 'ignore'] });
    this.bus = (await readLine(daemon.child.stdout, 10000, 'the session bus address')).trim();
  }

  async startWindowManager() {
    this.processes.start('openbox', [], { env: this.baseEnv(), stdio: ['ignore', 'ignore', 'ignore'] });
    await waitUntil(() => this.x11.rootProperty('_NET_SUPPORTING_WM_CHECK'), {
      timeoutMs: 10000, what: 'openbox to manage the screen',
    });
  }

  baseEnv() {
    const env = {
      PATH: process.env.PATH,
      HOME: this.home,
      XDG_DATA_HOME: this.dataHome,
      XDG_CONFIG_HOME: path.join(this.home, '.config'),
      XDG_CACHE_HOME: path.join(this.home, '.cache'),
      XDG_RUNTIME_DIR: this.runtimeDir,
      LANG: 'C.UTF-8',
      // No accessibility bus: it would be started on demand and outlive the test.
      NO_AT_BRIDGE: '1',
    };
    if (this.display !== null) env.DISPLAY = this.display;
    if (this.bus !== null) env.DBUS_SESSION_BUS_ADDRESS = this.bus;
    return env;
  }

  // Starts the shell under test (or another `program`); `env` adds to or
  // (with undefined) removes from the session's environment.
  launch({ program = paths.desktop, args = [], env = {} } = {}) {
    const merged = { ...this.baseEnv(), ...env };
    for (const [name, value] of Object.entries(merged)) if (value === undefined) delete merged[name];
    return this.processes.start(program, args, { env: merged });
  }

  // The one visible window of a launched shell.
  async windowOf(shell) {
    const windows = await this.x11.windowsOf(shell.pid);
    if (windows.length !== 1) throw new Error(`expected one window of pid ${shell.pid}, found ${windows.length}`);
    return windows[0];
  }

  // Closes the window as a window manager does, and gives the shell's exit.
  async closeWindow(shell, window, timeoutMs = 15000) {
    await this.x11.tool(paths.sendWmDelete, [String(window)]);
    return exitOf(shell, timeoutMs, 'the shell to end after WM_DELETE_WINDOW');
  }

  async stop() {
    await this.processes.stopAll();
    rmSync(this.root, { recursive: true, force: true });
  }
}

export { exitOf };
