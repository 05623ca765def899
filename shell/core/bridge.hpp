// The page bridge as one object: a back end hands it each request as it came
// in, together with the call site it established, and sends back what it
// answers. It carries the shell's own command modules and judges every call
// against the application's permission table before anything else happens.
//
// A back end:
//   - implements WindowHost, UserFolders and ImageDecoder for its platform;
//   - makes one Bridge after the context is in place and adds the modules
//     that were registered with the builder (add_module);
//   - answers each request of the "ipc" scheme with answer_ipc, reading at
//     most kMaxPayloadBytes + 1 bytes of the body, and each text of the
//     message channel with answer_channel, running the script it gives in
//     the web view that sent it;
//   - calls events().forget_webview(label) when a web view starts a new
//     document or goes away, and events().emit(...) for the shell's own
//     events (drag and drop, window events);
//   - calls all of it on the event-loop thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/core/bridge_dispatch.hpp"
#include "shell/core/bridge_request.hpp"
#include "shell/core/context.hpp"
#include "shell/core/event_registry.hpp"
#include "shell/core/image_decoder.hpp"
#include "shell/core/resource_table.hpp"
#include "shell/core/user_folders.hpp"
#include "shell/core/window_host.hpp"

namespace shell {

// What the command modules need of the platform; each must outlive the bridge.
struct Platform {
  WindowHost& windows;
  const UserFolders& folders;
  const ImageDecoder& images;
};

class Bridge {
 public:
  // The context must outlive the bridge; its resolved table is copied into
  // the bridge's judge.
  Bridge(const AppContext& context, Platform platform);

  // A module registered with the builder ("opener"); it must outlive the bridge.
  Status add_module(Module& module);

  IpcResponse answer_ipc(const IpcRequest& request, const CallSite& site);

  // The script that hands the answer to the page's callback; nothing when the
  // message does not say whom to answer.
  std::optional<std::string> answer_channel(std::string_view message, const CallSite& site);

  // One call, already decoded.
  CommandResult call(std::string_view key, const Payload& args, const CallSite& site);

  EventRegistry& events() { return events_; }

 private:
  PermissionJudge judge_;
  ResourceTable resources_;
  EventRegistry events_;
  BridgeDispatcher dispatcher_;
  std::vector<std::unique_ptr<Module>> own_modules_;
};

}  // namespace shell
