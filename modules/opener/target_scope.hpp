// Which targets a grant lets the opener open: scope entries are JSON objects
// whose "url" or "path" member is a glob over the target's text
// ({"url": "https://*"}, {"path": "/home/*/notes/*"}).
#pragma once

#include <string_view>

#include "shell/core/permissions.hpp"

namespace opener {

enum class TargetKind { url, path };

// True when the target matches an allow entry of its kind and no deny entry.
// Entries of the other kind, or not objects with a text member, match nothing.
bool target_in_scope(TargetKind kind, std::string_view target, const shell::ScopePair& scope);

}  // namespace opener
