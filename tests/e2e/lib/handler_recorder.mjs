// The test user's default handlers, all pointed at one recorder: a desktop
// entry whose program appends every target it is asked to open to a file.
// GIO reads the same XDG files (mimeapps.list, the applications folder), so
// whatever the shell hands to the user's default handler lands in that file,
// and a file that stays absent proves that nothing was opened.
import { execFile } from 'node:child_process';
import { chmodSync, existsSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { promisify } from 'node:util';

import { sleep, waitUntil } from './timing.mjs';

// The kinds of target the shell could hand over: web, mail and telephone
// addresses, folders and plain files.
export const recordedTypes = [
  'x-scheme-handler/http',
  'x-scheme-handler/https',
  'x-scheme-handler/mailto',
  'x-scheme-handler/tel',
  'x-scheme-handler/file',
  'inode/directory',
  'text/plain',
  'application/octet-stream',
];

const entryName = 'larchmoss-test-recorder.desktop';

export class HandlerRecorder {
  // Installs the recorder in `session`'s home; the session's environment
  // (HOME, XDG_DATA_HOME, XDG_CONFIG_HOME) is what GIO looks at.
  constructor(session) {
    const env = session.baseEnv();
    this.session = session;
    this.file = path.join(session.root, 'opened.txt');
    const program = path.join(session.root, 'record-opened.sh');
    // One line per target: each argument GIO passes for %U.
    writeFileSync(program, `#!/bin/sh\nfor target in "$@"; do printf '%s\\n' "$target" >> '${this.file}'; done\n`);
    chmodSync(program, 0o755);

    const applications = path.join(env.XDG_DATA_HOME, 'applications');
    mkdirSync(applications, { recursive: true });
    writeFileSync(path.join(applications, entryName), [
      '[Desktop Entry]',
      'Type=Application',
      'Name=Opened-target recorder',
      `Exec=${program} %U`,
      `MimeType=${recordedTypes.join(';')};`,
      'NoDisplay=true',
      '',
    ].join('\n'));

    mkdirSync(env.XDG_CONFIG_HOME, { recursive: true });
    const defaults = recordedTypes.map((type) => `${type}=${entryName}`);
    writeFileSync(path.join(env.XDG_CONFIG_HOME, 'mimeapps.list'),
      ['[Default Applications]', ...defaults, '', '[Added Associations]', ...defaults.map((line) => `${line};`), '']
        .join('\n'));
  }

  // Every target recorded so far, in order.
  targets() {
    if (!existsSync(this.file)) return [];
    return readFileSync(this.file, 'utf8').split('\n').filter(Boolean);
  }

  // Waits for `target` to be recorded.
  async waitFor(target, timeoutMs = 10000) {
    return waitUntil(() => this.targets().includes(target), { timeoutMs, what: `the recorder to receive ${target}` });
  }

  // Nothing new may be recorded during `ms` after `count` earlier targets:
  // the recorder's program runs asynchronously, so silence needs a window.
  async assertSilent({ count = 0, ms = 2000 } = {}) {
    await sleep(ms);
    const late = this.targets().slice(count);
    if (late.length > 0) throw new Error(`the default handler was asked to open ${JSON.stringify(late)}`);
  }
}

// The detector's own check: `gio open` in the session's environment must
// reach the recorder, or a silent recorder would prove nothing.
export async function gioOpen(session, target, timeoutMs = 10000) {
  return promisify(execFile)('gio', ['open', target], { env: session.baseEnv(), timeout: timeoutMs });
}

export { entryName };
