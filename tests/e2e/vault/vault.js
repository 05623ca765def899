// The stand-in vault's page: keeps a cookie and a local-storage entry, watches
// the zoom-sensitive measures and the input it receives, and posts all of it
// to the server, which is where the tests read it.
'use strict';

const KEY = 'larchmoss-e2e';
const counts = { ctrlKeys: 0, ctrlWheels: 0 };
let sequence = 0;

function readCookie(name) {
  const entry = document.cookie.split('; ').find((part) => part.startsWith(name + '='));
  return entry === undefined ? null : entry.slice(name.length + 1);
}

function measures() {
  return {
    href: location.href,
    innerWidth: window.innerWidth,
    innerHeight: window.innerHeight,
    devicePixelRatio: window.devicePixelRatio,
    visualScale: window.visualViewport ? window.visualViewport.scale : null,
    ...counts,
  };
}

function report(kind, extra) {
  sequence += 1;
  const body = JSON.stringify({ kind, sequence, ...measures(), ...extra });
  return fetch('/report', { method: 'POST', headers: { 'Content-Type': 'application/json' }, body });
}

let pending = null;
function reportSoon(kind) {
  clearTimeout(pending);
  pending = setTimeout(() => report(kind, {}), 150);
}

window.addEventListener('keydown', (event) => {
  if (event.ctrlKey && event.key !== 'Control') counts.ctrlKeys += 1;
  reportSoon('input');
});
window.addEventListener('wheel', (event) => {
  if (event.ctrlKey) counts.ctrlWheels += 1;
  reportSoon('input');
}, { passive: true });
window.addEventListener('resize', () => reportSoon('resize'));

window.addEventListener('load', () => {
  const seen = { cookie: readCookie(KEY), storage: localStorage.getItem(KEY) };
  const token = 'run-' + Date.now().toString(36) + '-' + Math.random().toString(36).slice(2);
  document.cookie = KEY + '=' + token + '; Max-Age=31536000; Path=/; Secure; SameSite=Lax';
  localStorage.setItem(KEY, token);
  document.getElementById('status').textContent = 'ready';
  // A frame after load means the page is being painted, not just parsed.
  requestAnimationFrame(() => {
    report('load', { seen, token, title: document.title, visibility: document.visibilityState, painted: true });
  });
});
