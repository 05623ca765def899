// The stand-in vault's certificate: a throw-away authority and a server
// certificate for 127.0.0.1, made with the openssl command for each run. The
// authority goes into the system trust store for the run, since that is what
// the web view's TLS stack trusts, and is taken out again afterwards.
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { existsSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import path from 'node:path';

const anchorFolder = '/usr/local/share/ca-certificates';

// One anchor file per certificate folder, so that builds in different folders
// never remove each other's authority.
function anchorPath(folder) {
  const tag = createHash('sha256').update(path.resolve(folder)).digest('hex').slice(0, 12);
  return path.join(anchorFolder, `larchmoss-e2e-${tag}.crt`);
}

function openssl(args, cwd) {
  execFileSync('openssl', args, { cwd, stdio: ['ignore', 'ignore', 'pipe'], timeout: 30000 });
}

function refreshTrustStore() {
  execFileSync('update-ca-certificates', [], { stdio: ['ignore', 'ignore', 'pipe'], timeout: 120000 });
}

export function installCertificate(folder) {
  rmSync(folder, { recursive: true, force: true });
  mkdirSync(folder, { recursive: true });
  const extensions = [
    'basicConstraints=critical,CA:FALSE',
    'keyUsage=critical,digitalSignature,keyEncipherment',
    'extendedKeyUsage=serverAuth',
    'subjectAltName=IP:127.0.0.1',
  ].join('\n');
  writeFileSync(path.join(folder, 'server.ext'), extensions + '\n');
  openssl(['req', '-x509', '-newkey', 'rsa:2048', '-nodes', '-days', '2', '-subj', '/CN=Larchmoss e2e authority',
    '-addext', 'basicConstraints=critical,CA:TRUE', '-addext', 'keyUsage=critical,keyCertSign,cRLSign',
    '-keyout', 'authority.key', '-out', 'authority.crt'], folder);
  openssl(['req', '-newkey', 'rsa:2048', '-nodes', '-subj', '/CN=127.0.0.1', '-keyout', 'server.key',
    '-out', 'server.csr'], folder);
  openssl(['x509', '-req', '-in', 'server.csr', '-CA', 'authority.crt', '-CAkey', 'authority.key', '-CAcreateserial',
    '-days', '2', '-extfile', 'server.ext', '-out', 'server.crt'], folder);
  mkdirSync(anchorFolder, { recursive: true });
  writeFileSync(anchorPath(folder), readFileSync(path.join(folder, 'authority.crt')));
  refreshTrustStore();
}

export function removeCertificate(folder) {
  const anchor = anchorPath(folder);
  if (existsSync(anchor)) {
    rmSync(anchor);
    refreshTrustStore();
  }
  rmSync(folder, { recursive: true, force: true });
}

// What the server needs; fails with a hint when the fixture has not run.
export function serverCredentials(folder) {
  const certificate = path.join(folder, 'server.crt');
  if (!existsSync(certificate)) {
    throw new Error(`no stand-in certificate in ${folder}: run the e2e_trust_setup test (or trust.mjs install) first`);
  }
  return { certificate: readFileSync(certificate), key: readFileSync(path.join(folder, 'server.key')) };
}
