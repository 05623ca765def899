// Takes over clicks on links meant to open outside the window (a "_blank"
// target, or Ctrl or Shift held) whose address is a web, mail or telephone
// one: the click's own navigation is cancelled and the link opener is asked
// to open the address with the user's default handler instead.
const OPENED_OUTSIDE = ["http:", "https:", "mailto:", "tel:"];

window.addEventListener("click", (event) => {
  if (event.defaultPrevented || event.button !== 0 || event.metaKey || event.altKey) return;
  // The clicked element may sit inside the link (an image, a span), and the
  // link inside a shadow root: the composed path crosses those.
  const link = event.composedPath().find((node) => node instanceof Node && node.nodeName.toUpperCase() === "A");
  if (!link || !link.href || (link.target !== "_blank" && !event.ctrlKey && !event.shiftKey)) return;
  let url;
  try {
    url = new URL(link.href);
  } catch {
    return;
  }
  if (!OPENED_OUTSIDE.includes(url.protocol)) return;
  event.preventDefault();
  // Fire and forget: a refusal has nobody to report to.
  window.__SHELL_INTERNALS__?.invoke("plugin:opener|open_url", { url: url.toString() }).catch(() => {});
});
