// Start-up failures of the real start-up sequence, each provoked by a program
// variant that differs from the shipped one in a single place, run as a real
// process in a real desktop session: what reaches standard error, and the exit.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { exitOf } from '../e2e/lib/processes.mjs';
import { DesktopSession } from '../e2e/lib/session.mjs';

function program(name) {
  const path = process.env[name];
  if (!path) throw new Error(`environment variable ${name} is not set (CTest sets it)`);
  return path;
}

let session;

before(async () => {
  session = await DesktopSession.start();
});

after(async () => {
  await session?.stop();
});

// Runs a variant on the session's live display: a variant that got as far as
// the event loop would open a window and keep running, and time out here.
async function runVariant(name) {
  const shell = session.launch({ program: program(name) });
  const exit = await exitOf(shell, 20000, `${name} to end`);
  return { exit, lines: shell.stderr.split('\n').filter(Boolean), stderr: shell.stderr };
}

test('a context builder that fails: its thread reports, then one line from the main thread, exit 101', async () => {
  const { exit, lines, stderr } = await runVariant('FAULT_UNPARSABLE_URL');
  assert.deepEqual(exit, { code: 101, signal: null }, stderr);
  assert.equal(lines.length, 2, stderr);
  assert.match(lines[0], /^thread 'gen-app-context' failed: .*vault larchmoss com without a scheme/);
  assert.equal(lines[1], 'failed to create the generated application context');
});

test('the context builder runs on a thread of its own with an 8,388,608-byte stack', async () => {
  const { exit, lines, stderr } = await runVariant('FAULT_THREAD_PROBE');
  assert.equal(exit.code, 101, stderr);
  assert.equal(lines[0], 'probe: stack=8388608 name=gen-app-context initial=0');
});

test('a window that cannot be created: "Failed to setup app:" and the reason, exit 101', async () => {
  const { exit, lines, stderr } = await runVariant('FAULT_ZERO_WIDTH_ICON');
  assert.deepEqual(exit, { code: 101, signal: null }, stderr);
  assert.equal(lines.length, 1, stderr);
  assert.match(lines[0], /Failed to setup app: invalid window icon: icon has a width or height of 0$/);
});

test('the shell refuses to run its event loop off the initial thread: exit 101 with the reason', async () => {
  const { exit, lines, stderr } = await runVariant('FAULT_OFF_MAIN_THREAD');
  assert.deepEqual(exit, { code: 101, signal: null }, stderr);
  assert.equal(lines.length, 1, stderr);
  assert.match(lines[0], /error while running Larchmoss desktop shell: the event loop must be created on the process's initial thread$/);
});
