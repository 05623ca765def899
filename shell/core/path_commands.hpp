// The `path` module: the user's and the application's folders by number, and
// path arithmetic done natively so that it follows this platform's rules.
//
// Base folders as pages number them (the page API's `BaseDirectory`):
//    1 Audio          7 Download      13 AppConfig      19 Executable
//    2 Cache          8 Picture       14 AppData        20 Font
//    3 Config         9 Public        15 AppLocalData   21 Home
//    4 Data          10 Video         16 AppCache       22 Runtime
//    5 LocalData     11 Resource      17 AppLog         23 Template
//    6 Document      12 Temp          18 Desktop
// 1-12 and 18-23 are the user's folders as the platform names them. The
// application's own folders are the identifier inside one of two of them:
// 13 AppConfig and 14 AppData inside the roaming folder (Config), 15
// AppLocalData and 16 AppCache inside the local folder (LocalData), and 17
// AppLog is "logs" inside AppLocalData.
#pragma once

#include <memory>
#include <string>

#include "shell/core/module.hpp"
#include "shell/core/user_folders.hpp"

namespace shell {

std::unique_ptr<Module> make_path_module(const UserFolders& folders, std::string identifier);

}  // namespace shell
