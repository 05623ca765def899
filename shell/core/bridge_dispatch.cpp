// The dispatcher: the permission table decides, then the module answers.
#include "shell/core/bridge_dispatch.hpp"

#include <algorithm>

namespace shell {
namespace {

constexpr std::string_view kModulePrefix = "plugin:";

// "plugin:<module>|<command>" split into its names; nothing for other keys.
struct KeyParts {
  std::string_view module;
  std::string_view command;
};
// Splits at the first "|" only, so "plugin:fs|read" gives module "fs" and command "read", and
// "plugin:a|b|c" gives module "a" and command "b|c". A key without the prefix or without a bar
// gives nothing, which answer reports as not found.
std::optional<KeyParts> split_key(std::string_view key) {
  if (!key.starts_with(kModulePrefix)) return std::nullopt;
  key.remove_prefix(kModulePrefix.size());
  const std::size_t bar = key.find('|');
  if (bar == std::string_view::npos) return std::nullopt;
  return KeyParts{key.substr(0, bar), key.substr(bar + 1)};
}

}  // namespace

std::string unsupported_message(std::string_view key) {
  return std::string(key) + " is not supported on this platform";
}

Status BridgeDispatcher::add(Module& module) {
  // emplace leaves an existing entry untouched, so the first module registered under a name keeps
  // it and a later one is refused. The map stores only a pointer.
  if (!modules_.emplace(std::string(module.name()), &module).second) {
    return Error{"a module named " + std::string(module.name()) + " is already registered"};
  }
  return success();
}

Judgement BridgeDispatcher::judge(std::string_view key, const CallSite& site) const {
  return judge_.judge(CommandCall{key, site.window, site.webview, site.origin});
}

CommandResult BridgeDispatcher::answer(const Judgement& judgement, std::string_view key, const Payload& args,
                                       const CallSite& site) {
  // The verdict is checked before the key is split or any module is looked up, so a refused or
  // unjudged call never reaches a module.
  switch (judgement.verdict()) {
    case Verdict::refused:
      return Error{refusal_message(key)};
    case Verdict::unjudged:
      return Error{not_found_message(key)};
    case Verdict::allowed:
      break;
  }
  const auto parts = split_key(key);
  if (!parts) return Error{not_found_message(key)};
  if (const auto found = modules_.find(parts->module); found != modules_.end()) {
    // The scope comes from the judge's table for this module and judgement, and travels to the
    // module inside the Invocation.
    const ScopePair scope = call_scope(judge_.table(), parts->module, judgement);
    auto answered = found->second->handle(Invocation{key, parts->command, args, site, judgement, scope});
    // A module that returns nothing for the command falls through to the same manifest lookup as a
    // module that is not registered at all.
    if (answered) return std::move(*answered);
  }
  if (command_exists(parts->module, parts->command)) return Error{unsupported_message(key)};
  return Error{not_found_message(key)};
}

CommandResult BridgeDispatcher::dispatch(std::string_view key, const Payload& args, const CallSite& site) {
  return answer(judge(key, site), key, args, site);
}

bool BridgeDispatcher::command_exists(std::string_view module, std::string_view command) const {
  // The shell's own modules are filed under "core:<name>", others by name.
  for (const std::string& module_key : {"core:" + std::string(module), std::string(module)}) {
    const auto manifest = manifests_.find(module_key);
    if (manifest == manifests_.end()) continue;
    for (const auto& [identifier, permission] : manifest->second.permissions) {
      const auto names = [command](const auto& commands) {
        return std::ranges::find(commands, command) != commands.end();
      };
      if (names(permission.allowedCommands) || names(permission.deniedCommands)) return true;
    }
  }
  return false;
}

}  // namespace shell
