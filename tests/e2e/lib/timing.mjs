// Bounded waiting: every wait in the harness has a deadline and says what it
// was waiting for when it runs out.
import { setTimeout as sleep } from 'node:timers/promises';

// Polls `probe` (sync or async) until it gives something other than undefined,
// null or false; wakes early when `wakeOn` ([emitter, event name]) fires.
export async function waitUntil(probe, { timeoutMs, what, intervalMs = 100, wakeOn = null }) {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    const value = await probe();
    if (value !== undefined && value !== null && value !== false) return value;
    const left = deadline - Date.now();
    if (left <= 0) throw new Error(`timed out after ${timeoutMs} ms waiting for ${what}`);
    await wakeOrSleep(Math.min(intervalMs, left), wakeOn);
  }
}

function wakeOrSleep(ms, wakeOn) {
  if (wakeOn === null) return sleep(ms);
  const [emitter, event] = wakeOn;
  return new Promise((resolve) => {
    const wake = () => {
      clearTimeout(timer);
      emitter.off(event, wake);
      resolve();
    };
    const timer = setTimeout(wake, ms);
    emitter.on(event, wake);
  });
}

export { sleep };
