// A local page that listens for the shell's four drag events through the
// page API and reports each delivery, as it arrives, to the stand-in vault's
// server. It also reports its load and any key pressed, both carrying an
// identity drawn once per document, so a test can tell whether the document
// it sees is still the one that loaded.
'use strict';

const REPORT_URL = 'https://127.0.0.1:47443/report';
const documentId = `${Date.now()}-${Math.random().toString(36).slice(2)}`;
let sequence = 0;

function report(body) {
  sequence += 1;
  return fetch(REPORT_URL, {
    method: 'POST',
    headers: { 'Content-Type': 'text/plain' },
    body: JSON.stringify({ ...body, documentId, sequence, href: location.href }),
  });
}

const names = ['shell://drag-enter', 'shell://drag-over', 'shell://drag-drop', 'shell://drag-leave'];

window.addEventListener('keydown', (event) => {
  void report({ kind: 'input', key: event.key });
});

async function subscribe() {
  await report({ kind: 'load', title: document.title, hasPageApi: window.__SHELL__ !== undefined });
  for (const name of names) {
    try {
      await window.__SHELL__.event.listen(name, (delivered) => {
        void report({
          kind: 'shell-drag',
          name,
          event: delivered?.event,
          payload: delivered?.payload === undefined ? '<undefined>' : delivered.payload,
        });
      });
      await report({ kind: 'subscription', name, ok: true });
    } catch (error) {
      await report({ kind: 'subscription', name, ok: false, error: typeof error === 'string' ? error : String(error) });
    }
  }
  document.getElementById('status').textContent = 'listening';
  await report({ kind: 'ready' });
}

void subscribe();
