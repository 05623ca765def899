// Failure case 1 and exhausted memory, provoked on the shipped program by an
// address-space limit (RLIMIT_AS, set by prlimit). As the limit rises the
// program gets further: the loader or a library's start-up fails, then the
// 8 MiB context thread cannot be created, then an allocation on that thread
// fails, then the program gets as far as the shell, which fails for want of a
// display. The test finds those bands by bisection and runs once in each.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, test } from 'node:test';

const program = process.env.LARCHMOSS_DESKTOP;
const home = mkdtempSync(path.join(tmpdir(), 'larchmoss-limits-'));
const runTimeoutMs = 20000;
const precision = 64 * 1024;

after(() => rmSync(home, { recursive: true, force: true }));

// How far a run got, in order.
const stage = { early: 0, threadCreation: 1, allocation: 2, shell: 3 };

function classify({ code, signal, stderr }) {
  if (code === 101 && stderr.includes('unable to create thread with 8MiB stack: ')) return stage.threadCreation;
  if (signal === 'SIGABRT' && /^memory allocation of \d+ bytes failed$/m.test(stderr)) return stage.allocation;
  if (code === 101 && stderr.includes('error while running Larchmoss desktop shell: ')) return stage.shell;
  return stage.early;
}

// Runs the program under an address-space limit, without a display so that it
// ends by itself however far it gets.
function runLimited(limit) {
  return new Promise((resolve, reject) => {
    const env = { PATH: process.env.PATH, HOME: home, XDG_DATA_HOME: path.join(home, 'data') };
    const child = spawn('prlimit', [`--as=${limit}`, '--', program], { env, stdio: ['ignore', 'ignore', 'pipe'] });
    let stderr = '';
    child.stderr.on('data', (chunk) => { stderr += chunk; });
    const timer = setTimeout(() => child.kill('SIGKILL'), runTimeoutMs);
    child.on('error', reject);
    child.on('close', (code, signal) => {
      clearTimeout(timer);
      const run = { limit, code, signal, stderr };
      resolve({ ...run, stage: classify(run) });
    });
  });
}

// The lowest limit (within `precision`) at which the run gets at least to
// `wanted`, between a limit known to fall short and one known to get there.
async function lowestLimitReaching(wanted, low, high) {
  let [short, enough] = [low, high];
  while (enough - short > precision) {
    const middle = short + Math.floor((enough - short) / 2 / 4096) * 4096;
    if ((await runLimited(middle)).stage >= wanted) enough = middle;
    else short = middle;
  }
  return enough;
}

test('an address-space limit provokes the thread-creation failure and the allocation failure', async (t) => {
  const floor = 16 * 1024 * 1024;
  const ceiling = 16 * 1024 * 1024 * 1024;
  assert.equal((await runLimited(ceiling)).stage, stage.shell, 'with room enough the program reaches the shell');
  assert.equal((await runLimited(floor)).stage, stage.early, 'with almost no room it does not even start');

  const threadBand = await lowestLimitReaching(stage.threadCreation, floor, ceiling);
  const allocationBand = await lowestLimitReaching(stage.allocation, threadBand, ceiling);
  const shellBand = await lowestLimitReaching(stage.shell, allocationBand, ceiling);
  const bands = `thread creation fails from ${threadBand}, allocation from ${allocationBand}, shell from ${shellBand}`;
  t.diagnostic(bands);
  assert.ok(threadBand < allocationBand && allocationBand < shellBand, bands);

  // One run in the middle of each band, away from its edges.
  const threadRun = await runLimited(Math.floor((threadBand + allocationBand) / 2));
  assert.deepEqual([threadRun.code, threadRun.signal], [101, null], threadRun.stderr);
  assert.match(threadRun.stderr, /^thread 'main' failed: unable to create thread with 8MiB stack: .+ \(os error \d+\)\n$/);

  const allocationRun = await runLimited(Math.floor((allocationBand + shellBand) / 2));
  assert.equal(allocationRun.signal, 'SIGABRT', `${bands}; ${allocationRun.stderr}`);
  assert.notEqual(allocationRun.code, 101);
  assert.match(allocationRun.stderr, /^memory allocation of \d+ bytes failed\n$/);
});
