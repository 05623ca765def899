// Where the page API finds the shell's bridge object. Looked up on every use,
// never cached, so that test doubles installed later (the mocks module) and
// the bridge's own late set-up both take effect.
export const internals = () => window.__SHELL_INTERNALS__;

// A window or web view given either as an object with a label or as the label.
export const labelOf = (target) => (typeof target === "string" ? target : (target?.label ?? null));
