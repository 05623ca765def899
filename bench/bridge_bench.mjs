// Bridge calls per second from a page, side by side with the raw baselines of
// a bare web view, all measured in this one run under the same X server.
//
// usage: node bench/bridge_bench.mjs <build dir>     (a build of the "bench" preset)
// prints a table of calls per second and the bridge's ratio to each baseline.
import { createServer } from 'node:http';
import { once } from 'node:events';
import { join } from 'node:path';
import { DesktopSession } from '../tests/e2e/lib/session.mjs';
import { exitOf } from '../tests/e2e/lib/processes.mjs';

const build = process.argv[2] ?? 'build/bench';
const calls = 5000;
const reportPort = 47444;
const timeoutMs = 180_000;

// The bench page posts its rates here when it is done.
async function bridgeRates(session) {
  let deliver;
  const delivered = new Promise((resolve) => { deliver = resolve; });
  const server = createServer((request, response) => {
    let body = '';
    request.on('data', (chunk) => { body += chunk; });
    request.on('end', () => {
      response.writeHead(204, { 'Access-Control-Allow-Origin': '*' }).end();
      if (request.method === 'POST') deliver(JSON.parse(body));
    });
  });
  server.listen(reportPort, '127.0.0.1');
  await once(server, 'listening');
  const shell = session.launch({ program: join(build, 'bench/bridge_bench_program') });
  try {
    const timer = new Promise((_, reject) => setTimeout(() => reject(new Error('no report from the bench page')), timeoutMs).unref());
    return await Promise.race([delivered, timer]);
  } finally {
    shell.child.kill('SIGTERM');
    await exitOf(shell, 10_000).catch(() => {});
    server.close();
  }
}

async function baselineRate(session, mode, inFlight) {
  const run = session.launch({ program: join(build, 'bench/raw_bridge_baseline'), args: [mode, String(calls), String(inFlight)] });
  await exitOf(run, timeoutMs, `the ${mode} baseline`);
  return JSON.parse(run.stdout.trim().split('\n').pop()).callsPerSecond;
}

const session = await DesktopSession.start();
try {
  const bridge = await bridgeRates(session);
  const rows = [];
  for (const inFlight of [1, 1000]) {
    const message = await baselineRate(session, 'message', inFlight);
    const scheme = await baselineRate(session, 'scheme', inFlight);
    for (const kind of ['granted', 'refused']) {
      const own = bridge.find((r) => r.kind === kind && r.inFlight === inFlight);
      rows.push({
        calls: `${kind}, ${inFlight} in flight`,
        'bridge calls/s': Math.round(own.callsPerSecond),
        'script message calls/s': Math.round(message),
        'custom scheme calls/s': Math.round(scheme),
        'vs script message': (own.callsPerSecond / message).toFixed(2) + 'x',
        'vs custom scheme': (own.callsPerSecond / scheme).toFixed(2) + 'x',
        'unexpected answers': kind === 'granted' ? own.failures : calls - own.failures,
      });
    }
  }
  console.table(rows);
} finally {
  await session.stop();
}
