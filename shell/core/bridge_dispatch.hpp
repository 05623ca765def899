// Routing of judged bridge calls to the module that answers them.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "shell/core/judge.hpp"
#include "shell/core/module.hpp"
#include "shell/core/permissions.hpp"

namespace shell {

// "<key> is not supported on this platform": the command exists, but this
// shell does not carry it out here.
std::string unsupported_message(std::string_view key);

class BridgeDispatcher {
 public:
  // `manifests` tell which commands exist, so that a command no module
  // carries out is answered as unsupported rather than unknown.
  BridgeDispatcher(const PermissionJudge& judge, const Manifests& manifests) : judge_(judge), manifests_(manifests) {}

  // Modules are kept by name and must outlive the dispatcher.
  Status add(Module& module);

  // The verdict for a call; cheap, so transports ask it before they decode
  // a body that a refused call would never need.
  [[nodiscard]] Judgement judge(std::string_view key, const CallSite& site) const;

  // The answer to a judged call: the refusal for a refused one, "not found"
  // for an unjudged one (the application has no commands of its own), and
  // the module's answer for an allowed one. Commands that no module carries
  // out are answered unsupported when the manifests know them, else not found.
  CommandResult answer(const Judgement& judgement, std::string_view key, const Payload& args, const CallSite& site);

  // Judges and answers in one step.
  CommandResult dispatch(std::string_view key, const Payload& args, const CallSite& site);

 private:
  [[nodiscard]] bool command_exists(std::string_view module, std::string_view command) const;

  const PermissionJudge& judge_;
  const Manifests& manifests_;
  std::map<std::string, Module*, std::less<>> modules_;
};

}  // namespace shell
