// Real drags for the drop-target tests: where a window's client area lies,
// a drag made with real pointer input from one point to another, and how the
// drag source saw it end.
import { waitUntil } from './timing.mjs';

// Where a window's client area is on the screen, in pixels.
export async function clientArea(session, window) {
  const out = await session.x11.tool('xwininfo', ['-id', String(window)]);
  const value = (label) => Number(new RegExp(`${label}:\\s+(-?\\d+)`).exec(out)[1]);
  return { x: value('Absolute upper-left X'), y: value('Absolute upper-left Y'), width: value('Width'),
    height: value('Height') };
}

export const centre = (area) => ({ x: area.x + Math.floor(area.width / 2), y: area.y + Math.floor(area.height / 2) });

// Activates the source window, presses button 1 at the first point, moves
// through the others in small steps, as a hand would, and lets go at the
// last after a moment at rest. One xdotool run, so the steps keep their pace.
async function moveWithButtonHeld(session, sourceWindow, points) {
  await session.x11.xdotool('windowactivate', '--sync', String(sourceWindow));
  const [start, ...stops] = points;
  const args = ['mousemove', String(start.x), String(start.y), 'sleep', '0.1', 'mousedown', '1'];
  let at = start;
  for (const stop of stops) {
    const steps = 25;
    for (let step = 1; step <= steps; step += 1) {
      const x = Math.round(at.x + ((stop.x - at.x) * step) / steps);
      const y = Math.round(at.y + ((stop.y - at.y) * step) / steps);
      args.push('mousemove', String(x), String(y), 'sleep', '0.02');
    }
    at = stop;
  }
  args.push('sleep', '0.3', 'mouseup', '1');
  await session.x11.xdotool(...args);
}

const begins = (source) => source.stdout.split('\n').filter((line) => line === 'begin').length;

// A real drag from the drag source along the points. Now and then the X
// server's drag threshold eats the first steps and no drag starts at all;
// the source says when one does, and a drag that never started is made again
// (a few times). What the target does with a started drag is left to the test.
export async function drag(session, source, sourceWindow, points) {
  const before = begins(source);
  for (let attempt = 1; attempt <= 3; attempt += 1) {
    await moveWithButtonHeld(session, sourceWindow, points);
    const started = await waitUntil(() => begins(source) > before, { timeoutMs: 2000, what: 'the drag to start' })
      .then(() => true, () => false);
    if (started) return;
  }
  throw new Error('no drag started in three tries');
}

// How the drag source's drag number `count` ended: "accepted" or "refused".
export async function dragEnd(source, count) {
  const ends = await waitUntil(() => {
    const lines = source.stdout.split('\n').filter((line) => line.startsWith('drop '));
    return lines.length >= count && lines;
  }, { timeoutMs: 10000, what: `the drag source to see drag ${count} end` });
  return ends[count - 1].slice('drop '.length);
}
