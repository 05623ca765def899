// The vault page as a caller of the bridge: calls every key the test hands
// it (GET /probe-data) through the page's own bridge and reports what each
// answered.
'use strict';

async function outcomeOf(key) {
  try {
    return { key, ok: true, value: await window.__SHELL_INTERNALS__.invoke(key, {}) };
  } catch (error) {
    return { key, ok: false, error: typeof error === 'string' ? error : String(error) };
  }
}

window.addEventListener('load', async () => {
  const { keys } = await (await fetch('/probe-data')).json();
  const outcomes = [];
  for (const key of keys) outcomes.push(await outcomeOf(key));
  await fetch('/report', { method: 'POST', headers: { 'Content-Type': 'application/json' },
    body: JSON.stringify({ kind: 'probe', origin: window.origin, outcomes }) });
});
