// Run inside a sandboxed frame of the local page: its origin is opaque
// ("null"), so its calls are remote even though its address is local.
'use strict';

(async () => {
  const internals = window.__SHELL_INTERNALS__;
  let outcome;
  if (internals === undefined) {
    outcome = { ok: false, error: 'no bridge in this frame' };
  } else {
    try {
      outcome = { ok: true, value: await internals.invoke('plugin:app|version') };
    } catch (error) {
      outcome = { ok: false, error: String(error) };
    }
  }
  await fetch('https://127.0.0.1:47443/report', {
    method: 'POST',
    headers: { 'Content-Type': 'text/plain' },
    body: JSON.stringify({ kind: 'call', frame: 'sandboxed', origin: String(window.origin), key: 'plugin:app|version',
      ...outcome }),
  });
})();
