// The shell's internal origin: the "app" scheme, which serves the packaged
// front-end files of the embedded asset store. Pages served from it are the
// only pages of local origin.
#pragma once

#include <webkit2/webkit2.h>

#include <string>
#include <string_view>

#include "shell/core/asset_store.hpp"

namespace shell::gtk {

inline constexpr std::string_view kAppScheme = "app";
// The origin the engine reports for every document and frame served here.
inline constexpr std::string_view kInternalOrigin = "app://localhost";

// Where a packaged file is loaded from: "index.html" gives
// "app://localhost/index.html".
std::string app_url(std::string_view path);

// Registers the scheme on the context, secure (so its pages may fetch from
// https origins and from the "ipc" scheme) and CORS-enabled. The store must
// outlive the context.
void serve_assets(WebKitWebContext* context, const AssetStore& assets);

}  // namespace shell::gtk
