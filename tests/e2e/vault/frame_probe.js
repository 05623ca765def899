// Run inside a frame of the local test page, which names the frame in the
// script's data-frame attribute: a frame of the stand-in vault's origin, or a
// sandboxed frame whose origin is opaque ("null") although its address is
// local. Either way its calls are remote; it tries a call that the local page
// itself may make and reports what came back.
'use strict';

(async () => {
  const frame = document.currentScript.dataset.frame;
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
    body: JSON.stringify({ kind: 'call', frame, origin: String(window.origin), key: 'plugin:app|version', ...outcome }),
  });
})();
