// Runs `total` calls of `call()` with at most `inFlight` outstanding at once
// and resolves with calls per second. Shared by every bridge benchmark page so
// the baselines and the shell's bridge are driven the same way.
window.roundTripRate = async function roundTripRate(call, total, inFlight) {
  let started = 0;
  let finished = 0;
  let failures = 0;
  const begin = performance.now();
  await new Promise((resolve) => {
    const next = () => {
      while (started < total && started - finished < inFlight) {
        started += 1;
        call()
          .catch(() => {
            failures += 1;
          })
          .finally(() => {
            finished += 1;
            if (finished === total) resolve();
            else next();
          });
      }
    };
    next();
  });
  const seconds = (performance.now() - begin) / 1000;
  return { callsPerSecond: total / seconds, failures };
};
