// A bridge over the platform double, with the application's real permission
// table, and call sites for the cases the table tells apart.
#pragma once

#include <gtest/gtest.h>

#include <array>

#include "config/identity.hpp"
#include "config/permission_table.hpp"
#include "fake_platform.hpp"
#include "shell/core/bridge.hpp"

namespace bridge_test {

inline const CallSite kLocalMain{"main", "main", CallOrigin::local()};
inline const CallSite kRemoteMain{"main", "main", CallOrigin::remote("https://vault.example/")};
inline const CallSite kLocalOther{"other", "other", CallOrigin::local()};

// A 2 x 1 icon: one opaque red pixel, one half-transparent blue one.
inline constexpr std::array<std::uint8_t, 8> kIconPixels{255, 0, 0, 255, 0, 0, 255, 128};

// Every command of every manifest, for local pages of every window: the
// command modules' own behaviour, past the table.
inline ResolvedTable grant_everything(const Manifests& manifests) {
  ResolvedTable table;
  for (const auto& [module_key, manifest] : manifests) {
    for (const auto& [identifier, permission] : manifest.permissions) {
      for (const std::string_view command : permission.allowedCommands) {
        const std::string key = "plugin:" + std::string(command_module_name(module_key)) + "|" + std::string(command);
        table.allowed[key].push_back(GrantEntry{LocalContext{}, {Glob::parse("*").value()}, {}, std::nullopt});
      }
    }
  }
  return table;
}

enum class Table { application, everything };

inline AppContext test_context(Table table) {
  AppContext context;
  context.config.identity.identifier = std::string(larchmoss::config::kIdentifier);
  context.package.name = std::string(larchmoss::config::kProductName);
  context.package.version = parse_semver(larchmoss::config::kVersion).value();
  context.defaultWindowIcon = RgbaImageView{kIconPixels, 2, 1};
  context.permissions = larchmoss::config::permission_table().value();
  if (table == Table::everything) context.permissions.resolved = grant_everything(context.permissions.manifests);
  return context;
}

class BridgeFixture : public testing::Test {
 protected:
  explicit BridgeFixture(Table table = Table::everything) : context(test_context(table)) {
    host.add_window("main");
    folders.folders = {{UserFolder::config, "/home/u/.config"},
                       {UserFolder::local_data, "/home/u/.local/share"},
                       {UserFolder::cache, "/home/u/.cache"},
                       {UserFolder::home, "/home/u"}};
  }

  // A call from a local page of the main window, which the table admits.
  CommandResult call(std::string_view key, Json args = JsonObject{}, const CallSite& site = kLocalMain) {
    return bridge.call(key, std::move(args), site);
  }

  // The call's JSON value; fails the test when the call failed.
  Json value_of(std::string_view key, Json args = JsonObject{}, const CallSite& site = kLocalMain) {
    auto result = call(key, std::move(args), site);
    EXPECT_TRUE(result.ok()) << key << ": " << (result.ok() ? "" : result.error().message);
    if (!result.ok() || !std::holds_alternative<Json>(result.value())) return Json("<no JSON value>");
    return std::get<Json>(result.value());
  }

  // The call's error message; fails the test when the call succeeded.
  std::string error_of(std::string_view key, Json args = JsonObject{}, const CallSite& site = kLocalMain) {
    auto result = call(key, std::move(args), site);
    EXPECT_FALSE(result.ok()) << key;
    return result.ok() ? "" : result.error().message;
  }

  AppContext context;
  FakeHost host;
  FakeFolders folders;
  FakeDecoder decoder;
  Bridge bridge{context, Platform{host, folders, decoder}};
};

}  // namespace bridge_test
