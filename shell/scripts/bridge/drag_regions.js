// Drag regions: a left-button press inside an element marked with the
// drag-region attribute moves the window, a double click toggles
// maximisation. The nearest marked element decides, so a control inside a
// title bar opts out with the value "false".
const ATTRIBUTE = "data-shell-drag-region";
const ELEMENT_NODE = 1;

function inDragRegion(target) {
  for (let node = target; node?.nodeType === ELEMENT_NODE; node = node.parentElement) {
    const value = node.getAttribute(ATTRIBUTE);
    if (value !== null) return value !== "false";
  }
  return false;
}

const WINDOW_COMMAND_FOR_CLICK_COUNT = {
  1: "plugin:window|start_dragging",
  2: "plugin:window|internal_toggle_maximize",
};

window.addEventListener("mousedown", (event) => {
  const command = WINDOW_COMMAND_FOR_CLICK_COUNT[event.detail];
  if (event.button !== 0 || command === undefined || !inDragRegion(event.target)) return;
  // Keeps the press from starting a text selection inside the region.
  event.preventDefault();
  // A refusal (the page may not move the window) is no fault of the page.
  window.__SHELL_INTERNALS__.invoke(command).catch(() => {});
});
