// Real clicks on the elements of tests/e2e/vault/links.html: the page reports
// the centre of every element with an id, and the pointer goes there through
// XTEST, relative to the shell's window, with modifier keys held around the
// click as a user holds them.
export class LinkClicker {
  constructor({ session, vault, window, points }) {
    this.session = session;
    this.vault = vault;
    this.window = window;
    this.points = points;
  }

  // Keyboard focus to the window. The modifiers of a click come with the
  // pointer event itself; focus keeps key events from going astray.
  async activate() {
    await this.session.x11.xdotool('windowfocus', '--sync', String(this.window));
  }

  // Clicks element `id` with mouse `button` (1 main, 2 middle) while the
  // `modifiers` (xdotool key names) are held; gives the index of the first
  // report that may belong to this click.
  async click(id, { button = 1, modifiers = [] } = {}) {
    const point = this.points[id];
    if (point === undefined) throw new Error(`the page reported no element ${id}`);
    const from = this.vault.reports.length;
    const down = modifiers.flatMap((key) => ['keydown', key]);
    const up = [...modifiers].reverse().flatMap((key) => ['keyup', key]);
    // One xdotool run, so that a key is never left held between cases.
    await this.session.x11.xdotool('mousemove', '--window', String(this.window), String(point.x), String(point.y),
      'sleep', '0.05', ...down, 'click', String(button), ...up);
    return from;
  }

  // The page's report of the click on link `link` (a click or, for other
  // buttons, an auxclick).
  async reportOf(link, from, { timeoutMs = 10000 } = {}) {
    return this.vault.waitForReport((report) => report.kind === 'click' && report.link === link,
      { from, timeoutMs, what: `the page's report of a click on ${link}` });
  }
}
