// The "ipc" scheme: the request transport of the page bridge. It answers
// bridge calls (POST) and their CORS preflights, and serves no documents.
#pragma once

#include <webkit2/webkit2.h>

#include "shell/gtk/bridge_endpoint.hpp"

namespace shell::gtk {

// Registers the scheme on the context, secure and CORS-enabled: an https page
// could not reach it otherwise. The endpoint must outlive the context.
void answer_bridge_calls(WebKitWebContext* context, BridgeEndpoint& endpoint);

}  // namespace shell::gtk
