// Embedded by the shell's local test page: a frame of the vault's origin
// inside a local document tries a call that the local page may make.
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
  await fetch('/report', {
    method: 'POST',
    headers: { 'Content-Type': 'application/json' },
    body: JSON.stringify({ kind: 'call', frame: 'cross-origin', origin: window.origin, key: 'plugin:app|version',
      ...outcome }),
  });
})();
