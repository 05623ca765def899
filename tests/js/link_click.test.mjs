// The link-click script: which clicks it takes over (cancelled, and sent to
// the link opener) and which it leaves to the page, over a fake page whose
// events carry a composed path.
import assert from "node:assert/strict";
import { test } from "node:test";

import { builtScript, createPage, fakeBridge, run, settle, wire } from "./harness.mjs";

const LINK_CLICK = builtScript("LINK_CLICK_SCRIPT");

class Node {
  constructor(nodeName) {
    this.nodeName = nodeName;
  }
}

// `href` as a link element resolves it: absolute, or empty without the attribute.
class Link extends Node {
  constructor(href, target = "", nodeName = "A") {
    super(nodeName);
    this.href = href;
    this.target = target;
  }
}

const node = (name) => new Node(name);
const ancestors = () => [node("BODY"), node("HTML"), node("#document")];

// A page with the script loaded; `bridge` null for a page without the bridge.
function loadPage(bridge) {
  const listeners = [];
  const page = createPage({
    Node,
    URL,
    ...(bridge && { __SHELL_INTERNALS__: bridge.internals }),
    addEventListener: (type, listener, options) => listeners.push({ type, listener, options }),
  });
  run(page, LINK_CLICK);
  return { page, listeners };
}

function click(page, listeners, path, modifiers = {}) {
  const event = {
    type: "click",
    button: 0,
    defaultPrevented: false,
    ctrlKey: false,
    shiftKey: false,
    altKey: false,
    metaKey: false,
    ...modifiers,
    composedPath: () => [...path, page],
    preventDefault() {
      this.defaultPrevented = true;
    },
  };
  const returned = listeners.map(({ listener }) => listener(event));
  return { event, returned };
}

const blank = (href) => new Link(href, "_blank");
const OPEN = "plugin:opener|open_url";

// [case, composed path up to the window, event members, URL sent or null]
const CASES = [
  ["plain click on a link without target", [new Link("https://vault.example/n/1")], {}, null],
  ["plain click on a link targeting _self", [new Link("https://vault.example/n/1", "_self")], {}, null],
  ["left click on a _blank https link", [blank("https://example.com/a")], {}, "https://example.com/a"],
  ["left click on a _blank http link", [blank("http://example.com/")], {}, "http://example.com/"],
  ["Ctrl-click on a mailto link", [new Link("mailto:someone@example.com")], { ctrlKey: true }, "mailto:someone@example.com"],
  ["Shift-click on a tel link", [new Link("tel:+15551234")], { shiftKey: true }, "tel:+15551234"],
  ["Ctrl-click on a link targeting _self", [new Link("https://example.com/", "_self")], { ctrlKey: true }, "https://example.com/"],
  ["the parsed URL's text is sent", [blank("HTTPS://Example.COM/a b?q=1#f")], {}, "https://example.com/a%20b?q=1#f"],
  ["_blank link with a file address", [blank("file:///etc/passwd")], {}, null],
  ["_blank link with a javascript address", [blank("javascript:alert(1)")], {}, null],
  ["Ctrl-click on a data address", [new Link("data:text/plain,hi")], { ctrlKey: true }, null],
  ["_blank link with an unparsable address", [blank("http://[::1")], {}, null],
  ["_blank link without an address", [blank("")], {}, null],
  ["Alt-click on a _blank link", [blank("https://example.com/")], { altKey: true }, null],
  ["Meta-click on a _blank link", [blank("https://example.com/")], { metaKey: true }, null],
  ["Ctrl+Alt-click on a link", [new Link("https://example.com/")], { ctrlKey: true, altKey: true }, null],
  ["middle-button click on a _blank link", [blank("https://example.com/")], { button: 1 }, null],
  ["right-button click on a _blank link", [blank("https://example.com/")], { button: 2 }, null],
  ["click the page already cancelled", [blank("https://example.com/")], { defaultPrevented: true }, null],
  ["click outside any link", [node("SPAN"), node("DIV")], {}, null],
  ["click on an image inside a _blank link", [node("IMG"), blank("https://example.com/i")], {}, "https://example.com/i"],
  ["click on a span inside a Ctrl-clicked link", [node("SPAN"), node("B"), new Link("tel:123")], { ctrlKey: true }, "tel:123"],
  ["link inside a shadow root", [node("SPAN"), blank("https://example.com/s"), node("#document-fragment"), node("X-CARD")], {}, "https://example.com/s"],
  ["shadow host inside a link", [node("SPAN"), node("#document-fragment"), node("X-CARD"), blank("https://example.com/h")], {}, "https://example.com/h"],
  ["the innermost link decides", [blank("https://example.com/inner"), blank("https://example.com/outer")], {}, "https://example.com/inner"],
  ["the innermost link decides, even when it is not taken over", [new Link("https://example.com/inner"), blank("https://example.com/outer")], {}, null],
  ["an SVG link's lower-case node name", [new Link("https://example.com/svg", "_blank", "a")], {}, "https://example.com/svg"],
  ["objects that are not DOM nodes are passed over", [{ nodeName: "A", href: "https://fake.example/", target: "_blank" }, blank("https://example.com/real")], {}, "https://example.com/real"],
  ["an element whose name merely starts with A", [new Link("https://example.com/", "_blank", "ABBR")], {}, null],
];

for (const [name, path, modifiers, url] of CASES) {
  test(name, () => {
    const bridge = fakeBridge();
    const { page, listeners } = loadPage(bridge);
    const { event } = click(page, listeners, [...path, ...ancestors()], modifiers);
    const alreadyCancelled = modifiers.defaultPrevented === true;
    if (url === null) {
      assert.deepEqual(bridge.calls, []);
      assert.equal(event.defaultPrevented, alreadyCancelled, "the click goes on as the page left it");
    } else {
      assert.deepEqual(wire(bridge.calls), [{ cmd: OPEN, args: { url } }]);
      assert.equal(event.defaultPrevented, true);
    }
  });
}

test("one bubbling click listener on the window", () => {
  const { listeners } = loadPage(fakeBridge());
  assert.equal(listeners.length, 1);
  assert.equal(listeners[0].type, "click");
  assert.ok(!listeners[0].options || listeners[0].options === false || listeners[0].options.capture !== true);
});

test("the call is neither awaited nor its refusal left unhandled", async () => {
  const refusal = `Command ${OPEN} not allowed by ACL`;
  const bridge = fakeBridge(() => {
    throw refusal;
  });
  const { page, listeners } = loadPage(bridge);
  const unhandled = [];
  const onUnhandled = (reason) => unhandled.push(reason);
  process.on("unhandledRejection", onUnhandled);
  try {
    const { event, returned } = click(page, listeners, [blank("https://example.com/"), ...ancestors()]);
    assert.deepEqual(returned, [undefined], "the listener returns at once");
    assert.equal(event.defaultPrevented, true);
    await settle();
    await new Promise((resolve) => setTimeout(resolve, 10));
    assert.deepEqual(unhandled, []);
  } finally {
    process.off("unhandledRejection", onUnhandled);
  }
});

test("without the bridge object nothing throws", () => {
  const { page, listeners } = loadPage(null);
  assert.doesNotThrow(() => click(page, listeners, [blank("https://example.com/"), ...ancestors()]));
  assert.doesNotThrow(() => click(page, listeners, [new Link("https://example.com/"), ...ancestors()], { ctrlKey: true }));
});

test("the script defines no page globals of its own", () => {
  const page = createPage({ Node, URL, addEventListener() {} });
  const before = Object.getOwnPropertyNames(page).sort();
  run(page, LINK_CLICK);
  assert.deepEqual(Object.getOwnPropertyNames(page).sort(), before);
});
