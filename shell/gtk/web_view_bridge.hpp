// The bridge's ties to one web view besides the "ipc" scheme: the message
// channel, and the start of each new document.
#pragma once

#include <webkit2/webkit2.h>

#include "shell/gtk/bridge_endpoint.hpp"

namespace shell::gtk {

// Answers the channel's messages in the web view that sent them, and drops
// the event subscriptions of a document when the web view commits the next
// one. The endpoint must outlive the web view.
void tie_to_bridge(WebKitWebView* view, BridgeEndpoint& endpoint);

}  // namespace shell::gtk
