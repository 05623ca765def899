// Adds the link opener's functions to the shell's page API as its read-only
// member `opener`. A document without the page API is left as it is.
const api = window.__SHELL__;

if (api) {
  const invoke = (command, args) => api.core.invoke(`plugin:opener|${command}`, args);
  Object.defineProperty(api, "opener", {
    enumerable: true,
    value: Object.freeze({
      // `openWith` names the program to open with; the default handler otherwise.
      openUrl: (url, openWith) => invoke("open_url", { url, with: openWith }),
      openPath: (path, openWith) => invoke("open_path", { path, with: openWith }),
      // One path or a list of them; the command always takes a list.
      revealItemInDir: (paths) => invoke("reveal_item_in_dir", { paths: Array.isArray(paths) ? paths : [paths] }),
    }),
  });
}
