// Marks the document as running inside the desktop shell and creates the
// bridge object that the following scripts fill in. A bridge object that is
// already there (a page's test double, say) is kept as it is.
window.isDesktopShell = true;
if (!window.__SHELL_INTERNALS__) {
  window.__SHELL_INTERNALS__ = { plugins: {} };
}
