// The plain pattern: every call goes straight to the transport, with no
// isolation frame in between. The transport is looked up per call because
// its script runs after this one.
const internals = window.__SHELL_INTERNALS__;
internals.pattern = "brownfield";
internals.postMessage = (message) => internals.ipc(message);
