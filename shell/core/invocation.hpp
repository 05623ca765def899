// One bridge call as a command module sees it: which command, its arguments,
// who called, and the grant entries it was allowed by.
#pragma once

#include <string_view>

#include "shell/core/judge.hpp"
#include "shell/core/payload.hpp"

namespace shell {

// The calling page, as the transport established it: the window and web view
// that the request came from, and the calling frame's origin (never anything
// the page wrote into the message).
struct CallSite {
  std::string_view window;
  std::string_view webview;
  CallOrigin origin;
};

struct Invocation {
  std::string_view key;      // "plugin:window|title"
  std::string_view command;  // "title"
  const Payload& args;
  const CallSite& site;
  const Judgement& judgement;  // allowed
  const ScopePair& scope;      // what the grant lets the command reach
};

}  // namespace shell
