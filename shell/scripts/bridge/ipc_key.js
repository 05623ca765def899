// The key under which an object offers its own wire form: a method that
// returns the value to serialise in its place. Shared by the transport and
// the page API, so both spell it the same.
export const SERIALIZE_TO_IPC_FN = "__SHELL_TO_IPC_KEY__";
