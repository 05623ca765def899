// The stand-in vault: an https server on loopback that serves the pages under
// tests/e2e/vault/, hands out a session cookie, and collects what the pages
// report so that tests can wait for it.
import { EventEmitter, once } from 'node:events';
import { readFile } from 'node:fs/promises';
import https from 'node:https';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { waitUntil } from './timing.mjs';

const vaultFolder = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', 'vault');
const contentTypes = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8' };
const files = new Map([['/', 'index.html'], ['/index.html', 'index.html'], ['/vault.js', 'vault.js']]);
// Pages for the bridge tests: a frame that a local page embeds, a page that
// probes command keys, and a hostile page.
for (const file of ['bridge_frame.html', 'frame_probe.js', 'remote_probe.html', 'remote_probe.js', 'hostile.html',
  'hostile.js']) {
  files.set(`/${file}`, file);
}
const maxReportBytes = 64 * 1024;

export class VaultServer {
  constructor() {
    this.requests = []; // { method, path, cookie }
    this.reports = [];
    this.events = new EventEmitter();
    this.server = null;
    // What "/" serves, and what GET /probe-data answers: a test may change both
    // before the shell starts.
    this.rootPage = 'index.html';
    this.probeData = {};
  }

  // `vaultUrl` is the origin the program was built with; it must be loopback.
  async start({ vaultUrl, certificate, key }) {
    const url = new URL(vaultUrl);
    if (url.hostname !== '127.0.0.1') throw new Error(`the stand-in vault only serves loopback, not ${url.hostname}`);
    this.server = https.createServer({ cert: certificate, key }, (request, response) => {
      this.handle(request, response).catch((error) => {
        response.writeHead(500).end(String(error));
      });
    });
    this.server.listen(Number(url.port), url.hostname);
    await once(this.server, 'listening');
  }

  async stop() {
    if (this.server === null) return;
    this.server.closeAllConnections();
    await new Promise((resolve) => this.server.close(resolve));
    this.server = null;
  }

  async handle(request, response) {
    const requestPath = new URL(request.url, 'https://127.0.0.1').pathname;
    this.requests.push({ method: request.method, path: requestPath, cookie: request.headers.cookie ?? '' });
    // Reports also come from the shell's own origin and from opaque ones.
    if (request.method === 'OPTIONS' && requestPath === '/report') {
      response.writeHead(204, { 'Access-Control-Allow-Origin': '*', 'Access-Control-Allow-Methods': 'POST',
        'Access-Control-Allow-Headers': 'Content-Type' }).end();
      return;
    }
    if (request.method === 'POST' && requestPath === '/report') {
      const report = JSON.parse(await readBody(request));
      this.reports.push(report);
      this.events.emit('report', report);
      response.writeHead(204, { 'Access-Control-Allow-Origin': '*' }).end();
      return;
    }
    if (request.method === 'GET' && requestPath === '/probe-data') {
      response.writeHead(200, { 'Content-Type': 'application/json', 'Cache-Control': 'no-store' })
        .end(JSON.stringify(this.probeData));
      return;
    }
    const file = requestPath === '/' ? this.rootPage : files.get(requestPath);
    if (request.method !== 'GET' || file === undefined) {
      response.writeHead(404).end();
      return;
    }
    const headers = { 'Content-Type': contentTypes[path.extname(file)], 'Cache-Control': 'no-store' };
    // The document hands out a session cookie once; its return in a later
    // request proves the cookie jar persisted.
    if (file === 'index.html' && !(request.headers.cookie ?? '').includes('vault-session=')) {
      headers['Set-Cookie'] = `vault-session=${Date.now().toString(36)}; Max-Age=31536000; Path=/; Secure; HttpOnly`;
    }
    response.writeHead(200, headers).end(await readFile(path.join(vaultFolder, file)));
  }

  // The first report, from index `from` on, that satisfies `predicate`.
  async waitForReport(predicate, { from = 0, timeoutMs = 20000, what = 'a report' } = {}) {
    return waitUntil(() => this.reports.slice(from).find(predicate), { timeoutMs, what, wakeOn: [this.events, 'report'] });
  }
}

async function readBody(request) {
  let body = '';
  for await (const chunk of request) {
    body += chunk;
    if (body.length > maxReportBytes) throw new Error('report too large');
  }
  return body;
}
