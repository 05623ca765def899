// Child processes the harness starts: each leads a process group of its own,
// so that ending it also ends what it started (a web view's helper
// processes), and every one is remembered so that a test can end them all.
import { spawn } from 'node:child_process';

import { sleep, waitUntil } from './timing.mjs';

export class ProcessGroup {
  constructor() {
    this.started = [];
  }

  // Starts `command`; stdout and stderr are collected as text unless `stdio`
  // says otherwise.
  start(command, args, { env = process.env, stdio = ['ignore', 'pipe', 'pipe'] } = {}) {
    const child = spawn(command, args, { env, stdio, detached: true });
    const record = { child, pid: child.pid, stdout: '', stderr: '', exit: null };
    child.stdout?.on('data', (chunk) => { record.stdout += chunk; });
    child.stderr?.on('data', (chunk) => { record.stderr += chunk; });
    record.exited = new Promise((resolve) => {
      child.on('error', (error) => {
        record.exit = { code: null, signal: null, error };
        resolve(record.exit);
      });
      child.on('close', (code, signal) => {
        record.exit = { code, signal };
        resolve(record.exit);
      });
    });
    this.started.push(record);
    return record;
  }

  // Ends every group still alive: TERM, a moment's grace, then KILL.
  async stopAll() {
    for (const record of this.started) signalGroup(record.pid, 'SIGTERM');
    const deadline = Date.now() + 3000;
    while (Date.now() < deadline && this.started.some((record) => groupAlive(record.pid))) await sleep(50);
    for (const record of this.started) signalGroup(record.pid, 'SIGKILL');
    await Promise.all(this.started.map((record) => record.exited));
    this.started = [];
  }
}

// The exit of `record` ({ code, signal }), or an error after `timeoutMs`.
export function exitOf(record, timeoutMs, what = 'the process to end') {
  return waitUntil(() => record.exit, { timeoutMs, what, intervalMs: 50 });
}

function signalGroup(pid, signal) {
  if (pid === undefined) return;
  try {
    process.kill(-pid, signal);
  } catch (error) {
    if (error.code !== 'ESRCH') throw error;
  }
}

function groupAlive(pid) {
  if (pid === undefined) return false;
  try {
    process.kill(-pid, 0);
    return true;
  } catch {
    return false;
  }
}

// Reads the first line from a readable stream within `timeoutMs`.
export function readLine(stream, timeoutMs, what) {
  return new Promise((resolve, reject) => {
    let text = '';
    const finish = (settle, value) => {
      clearTimeout(timer);
      stream.off('data', onData);
      stream.off('end', onEnd);
      settle(value);
    };
    const onData = (chunk) => {
      text += chunk;
      const end = text.indexOf('\n');
      if (end >= 0) finish(resolve, text.slice(0, end));
    };
    const onEnd = () => finish(reject, new Error(`stream ended before ${what}`));
    const timer = setTimeout(() => finish(reject, new Error(`timed out waiting for ${what}`)), timeoutMs);
    stream.on('data', onData);
    stream.on('end', onEnd);
  });
}
