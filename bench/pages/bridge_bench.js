// Measures the bridge from a local page of window "main": a granted call and
// a refused one, with one call in flight and with a thousand, and posts the
// rates to the benchmark driver on loopback.
(async () => {
  const calls = 5000;
  const invoke = (key) => () => window.__SHELL_INTERNALS__.invoke(key, {});
  const cases = [
    ['granted', 'plugin:app|version', 1],
    ['granted', 'plugin:app|version', 1000],
    ['refused', 'plugin:window|set_title', 1],
    ['refused', 'plugin:window|set_title', 1000],
  ];
  const results = [];
  for (const [kind, key, inFlight] of cases) {
    const rate = await window.roundTripRate(invoke(key), calls, inFlight);
    results.push({ kind, key, inFlight, ...rate });
  }
  await fetch('http://127.0.0.1:47444/report', { method: 'POST', body: JSON.stringify(results) });
})();
