// The platform's path separator and list delimiter for the page's path
// module. The native side replaces __SHELL_PATH_CONSTANTS__ with a JSON
// object literal { "sep": ..., "delimiter": ... }.
const { sep, delimiter } = __SHELL_PATH_CONSTANTS__;
window.__SHELL_INTERNALS__.path = { sep, delimiter };
