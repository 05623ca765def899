// Calls of the opener's page API from a local page of a window whose grant
// includes the opener's default set; every outcome goes to the stand-in
// vault's server, where the tests read it, followed by the centres of the
// page's links for the clicks the test makes.
'use strict';

const REPORT_URL = 'https://127.0.0.1:47443/report';

function report(body) {
  return fetch(REPORT_URL, { method: 'POST', headers: { 'Content-Type': 'text/plain' }, body: JSON.stringify(body) });
}

async function outcomeOf(make) {
  try {
    return { ok: true, value: await make() };
  } catch (error) {
    return { ok: false, error: typeof error === 'string' ? error : String(error) };
  }
}

// One call at a time, in the order the test expects them.
const calls = [
  ['openUrl https', () => window.__SHELL__.opener.openUrl('https://127.0.0.1:47443/opened')],
  ['openUrl file', () => window.__SHELL__.opener.openUrl('file:///etc/passwd')],
  ['openPath', () => window.__SHELL__.opener.openPath('/etc/passwd')],
  ['revealItemInDir', () => window.__SHELL__.opener.revealItemInDir('/etc/passwd')],
];

window.addEventListener('click', (event) => {
  const link = event.composedPath().find((node) => node instanceof Node && node.nodeName === 'A');
  report({ kind: 'opener-click', link: link ? link.id : null, ctrl: event.ctrlKey,
    preventedAfter: event.defaultPrevented });
});

window.addEventListener('load', async () => {
  for (const [name, make] of calls) await report({ kind: 'opener-call', name, ...await outcomeOf(make) });
  const points = {};
  for (const link of document.querySelectorAll('a[id]')) {
    const rect = link.getBoundingClientRect();
    points[link.id] = { x: Math.round(rect.left + rect.width / 2), y: Math.round(rect.top + rect.height / 2) };
  }
  requestAnimationFrame(() => report({ kind: 'opener-ready', origin: window.origin, points }));
});
