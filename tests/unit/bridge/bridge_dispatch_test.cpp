// The dispatcher: the table speaks first (refusal, not found), then the
// module that answers the command, else "unsupported" or "not found".
#include "shell/core/bridge_dispatch.hpp"

#include <gtest/gtest.h>

#include "bridge_fixture.hpp"

namespace bridge_test {
namespace {

// With the application's own table: what the page is told.
class ApplicationTable : public BridgeFixture {
 protected:
  // The fixture built with the application's own permission table instead of a test table.
  ApplicationTable() : BridgeFixture(Table::application) {}
};

// Every refusal carries the same text whatever the cause: remote origin, a grant that lacks the
// command, another window, or a command no module has. The page cannot tell these causes apart.
TEST_F(ApplicationTable, RefusesWithTheTablesMessage) {
  const struct {
    const char* key;
    const CallSite& site;
  } refused[] = {
      {"plugin:window|start_dragging", kRemoteMain},  // the vault page is remote
      {"plugin:app|version", kRemoteMain},
      {"plugin:window|set_title", kLocalMain},  // the command has a permission, the grant lacks it
      {"plugin:app|default_window_icon", kLocalMain},
      {"plugin:opener|open_url", kLocalMain},
      {"plugin:window|title", kLocalOther},           // another window
      {"plugin:window|no_such_command", kLocalMain},  // the table is asked before any module
      {"plugin:nothing|here", kLocalMain},
  };
  for (const auto& c : refused) {
    EXPECT_EQ(error_of(c.key, JsonObject{}, c.site), "Command " + std::string(c.key) + " not allowed by ACL");
  }
}

// Keys without the "plugin:" prefix are not judged by the table and end as not found, even from a
// remote call site.
TEST_F(ApplicationTable, AnswersUnjudgedKeysNotFound) {
  EXPECT_EQ(error_of("version"), "Command version not found");
  EXPECT_EQ(error_of("app|version", JsonObject{}, kRemoteMain), "Command app|version not found");
}

// These keys pass the table, but no module carries them out, so the answer is the unsupported
// message.
TEST_F(ApplicationTable, AnswersGrantedMenuAndTrayCommandsUnsupported) {
  for (const char* key : {"plugin:menu|new", "plugin:menu|popup", "plugin:tray|new", "plugin:tray|set_icon"}) {
    EXPECT_EQ(error_of(key), std::string(key) + " is not supported on this platform");
  }
}

// start_dragging answers null and leaves one recorded action on the host's "main" window.
TEST_F(ApplicationTable, RunsGrantedCommands) {
  EXPECT_EQ(value_of("plugin:app|version"), Json("1.0.8"));
  EXPECT_EQ(value_of("plugin:app|name"), Json("Larchmoss-Zavud"));
  EXPECT_EQ(value_of("plugin:window|start_dragging"), Json());
  EXPECT_EQ(host.window_of("main").actions, std::vector<std::string>{"start_dragging"});
}

// A module of the test's own, behind a table of the test's own.
class ProbeModule final : public Module {
 public:
  // The dispatcher routes a key such as "plugin:probe|echo" to the module with this name; the part
  // after "|" reaches handle as the command.
  [[nodiscard]] std::string_view name() const override { return "probe"; }
  // Records key, command and window for each call. echo returns its arguments and fail returns an
  // error. Any other command gets nullopt, which leaves the answer to the dispatcher.
  std::optional<CommandResult> handle(const Invocation& call) override {
    calls.push_back({std::string(call.key), std::string(call.command), std::string(call.site.window)});
    if (call.command == "echo") return std::get<Json>(call.args);
    if (call.command == "fail") return CommandResult(Error{"probe failed"});
    return std::nullopt;
  }
  std::vector<std::array<std::string, 3>> calls;
};

// Command lists for the probe's manifest: echo and fail are allowed, and later appears only as a
// denied command.
constexpr std::string_view kEcho[] = {"echo"};
constexpr std::string_view kFail[] = {"fail"};
constexpr std::string_view kLater[] = {"later"};

class Dispatcher : public testing::Test {
 protected:
  // Each of the five keys is granted to a local call from a window matching "main". The table
  // therefore lets every key through, and the outcome depends only on the manifests and the
  // module.
  Dispatcher() {
    // Two commands the probe carries out, one it knows only by name.
    auto& permissions = manifests_["probe"].permissions;
    permissions["allow-echo"].allowedCommands = kEcho;
    permissions["allow-fail"].allowedCommands = kFail;
    permissions["deny-later"].deniedCommands = kLater;

    ResolvedTable table;
    // unknown is granted but missing from the probe's manifest, and absent has no manifest or
    // module. These are the two not-found cases.
    for (const char* key : {"plugin:probe|echo", "plugin:probe|fail", "plugin:probe|later", "plugin:probe|unknown",
                            "plugin:absent|thing"}) {
      table.allowed[key].push_back(GrantEntry{LocalContext{}, {Glob::parse("main").value()}, {}, std::nullopt});
    }
    // The judge and the dispatcher live in the fixture for the whole test; the dispatcher is given
    // the judge and the manifests when it is made.
    judge_ = std::make_unique<PermissionJudge>(std::move(table));
    dispatcher_ = std::make_unique<BridgeDispatcher>(*judge_, manifests_);
    // A failed registration only fails this expectation; the tests below would then see no module
    // named probe.
    EXPECT_TRUE(dispatcher_->add(probe_).ok());
  }

  Manifests manifests_;
  std::unique_ptr<PermissionJudge> judge_;
  std::unique_ptr<BridgeDispatcher> dispatcher_;
  ProbeModule probe_;
};

// The arguments come back unchanged, and the probe records the full key, the command part after
// "|" and the calling window.
TEST_F(Dispatcher, RoutesToTheModuleByName) {
  const Json args = Json::object({{"x", 1}});
  const auto result = dispatcher_->dispatch("plugin:probe|echo", args, kLocalMain);
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(std::get<Json>(result.value()), args);
  ASSERT_EQ(probe_.calls.size(), 1U);
  EXPECT_EQ(probe_.calls[0], (std::array<std::string, 3>{"plugin:probe|echo", "echo", "main"}));

  const auto failed = dispatcher_->dispatch("plugin:probe|fail", args, kLocalMain);
  ASSERT_FALSE(failed.ok());
  EXPECT_EQ(failed.error().message, "probe failed");
}

// later is named in the probe's manifest, so the dispatcher answers it unsupported. The other two
// keys are in no manifest, so they are not found.
TEST_F(Dispatcher, TellsUnsupportedFromUnknownByTheManifests) {
  const struct {
    const char* key;
    const char* message;
  } cases[] = {
      {"plugin:probe|later", "plugin:probe|later is not supported on this platform"},  // in the manifest
      {"plugin:probe|unknown", "Command plugin:probe|unknown not found"},
      {"plugin:absent|thing", "Command plugin:absent|thing not found"},  // no such module
  };
  for (const auto& c : cases) {
    const auto result = dispatcher_->dispatch(c.key, Json(JsonObject{}), kLocalMain);
    ASSERT_FALSE(result.ok()) << c.key;
    EXPECT_EQ(result.error().message, c.message);
  }
}

// A remote call site does not match the grant's local context, so the call is refused before the
// probe sees it and its record stays empty.
TEST_F(Dispatcher, NeverRunsARefusedCall) {
  const auto result = dispatcher_->dispatch("plugin:probe|echo", Json(JsonObject{}), kRemoteMain);
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.error().message, "Command plugin:probe|echo not allowed by ACL");
  EXPECT_TRUE(probe_.calls.empty());
}

// Registration is keyed by the module's name, so a second probe is refused while the first stays
// registered.
TEST_F(Dispatcher, RefusesASecondModuleOfTheSameName) {
  ProbeModule twin;
  const auto added = dispatcher_->add(twin);
  ASSERT_FALSE(added.ok());
  EXPECT_EQ(added.error().message, "a module named probe is already registered");
}

}  // namespace
}  // namespace bridge_test
