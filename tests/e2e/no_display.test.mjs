// Without a display the shell cannot be built: the failure is reported with
// its reason and the process ends with exit code 101, opening nothing.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { deadDisplay } from './lib/dead_display.mjs';
import { exitOf } from './lib/processes.mjs';
import { DesktopSession } from './lib/session.mjs';

const prefix = 'error while running Larchmoss desktop shell: ';
let session;

before(async () => {
  session = await DesktopSession.start();
});

after(async () => {
  await session?.stop();
});

async function runWithout(env) {
  const shell = session.launch({ env: { WAYLAND_DISPLAY: undefined, ...env } });
  const exit = await exitOf(shell, 20000);
  return { exit, stderr: shell.stderr };
}

const dead = deadDisplay();
const cases = [
  { name: 'no DISPLAY set', env: { DISPLAY: undefined }, reason: /cannot open display/ },
  { name: 'a DISPLAY nobody serves', env: { DISPLAY: dead }, reason: new RegExp(`cannot open display ${dead}`) },
];

for (const { name, env, reason } of cases) {
  test(`${name}: exit code 101 and the reason on standard error`, async () => {
    const { exit, stderr } = await runWithout(env);
    assert.deepEqual(exit, { code: 101, signal: null }, stderr);
    const line = stderr.split('\n').find((text) => text.includes(prefix));
    assert.ok(line !== undefined, `no "${prefix}" line in: ${stderr}`);
    assert.match(line.slice(line.indexOf(prefix) + prefix.length), reason);
  });
}
