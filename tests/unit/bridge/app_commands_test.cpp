// The `app` module: identity from the context, the default window icon as a
// page image, and listener registration.
#include "shell/core/app_commands.hpp"

#include <gtest/gtest.h>

#include "bridge_fixture.hpp"

namespace bridge_test {
namespace {

// Runs the app commands through the shared bridge fixture and its context.
class AppCommands : public BridgeFixture {};

// The name and version are the context's package values; bundle_type has no value here and answers
// JSON null.
TEST_F(AppCommands, AnswersTheApplicationsIdentity) {
  EXPECT_EQ(value_of("plugin:app|name"), Json("Larchmoss-Zavud"));
  EXPECT_EQ(value_of("plugin:app|version"), Json("1.0.8"));
  EXPECT_EQ(value_of("plugin:app|identifier"), Json(std::string(larchmoss::config::kIdentifier)));
  EXPECT_EQ(value_of("plugin:app|shell_version"), Json(kShellVersion));
  EXPECT_EQ(value_of("plugin:app|bundle_type"), Json());
}

// Each call registers a new image resource and answers its number, so two calls give different
// numbers. That number is then passed as "rid" to the image module's commands, which report a 2 by
// 1 image and its pixel bytes.
TEST_F(AppCommands, HandsOutTheDefaultWindowIconAsAnImage) {
  const Json first = value_of("plugin:app|default_window_icon");
  const Json second = value_of("plugin:app|default_window_icon");
  ASSERT_NE(first.as_number(), nullptr);
  EXPECT_NE(first, second);  // each call is a resource of its own

  EXPECT_EQ(value_of("plugin:image|size", Json::object({{"rid", first}})), Json::object({{"width", 2}, {"height", 1}}));
  const auto pixels = call("plugin:image|rgba", Json::object({{"rid", first}}));
  ASSERT_TRUE(pixels.ok());
  EXPECT_EQ(std::get<Bytes>(pixels.value()), Bytes(kIconPixels.begin(), kIconPixels.end()));
}

// With the fixture's icon cleared, the command answers null instead of an error.
TEST_F(AppCommands, AnswersNullWithoutAnIcon) {
  context.defaultWindowIcon = {};
  EXPECT_EQ(value_of("plugin:app|default_window_icon"), Json());
}

// The channel id must be one or more digits and fit in 32 bits: 4000000000 is accepted, 4294967296
// (2 to the 32nd power) is refused, as are an empty id and "1x".
TEST_F(AppCommands, AcceptsListenersOnPageChannels) {
  EXPECT_EQ(value_of("plugin:app|register_listener",
                     Json::object({{"event", "back-button"}, {"handler", "__SHELL_CHANNEL__:4000000000"}})),
            Json());
  EXPECT_EQ(value_of("plugin:app|remove_listener", Json::object({{"event", "back-button"}, {"channelId", 7}})), Json());

  const struct {
    Json args;
    const char* message;
  } refused[] = {
      {Json::object({{"handler", "__SHELL_CHANNEL__:1"}}), "command register_listener: argument `event` is missing"},
      {Json::object({{"event", "back button"}, {"handler", "__SHELL_CHANNEL__:1"}}),
       "command register_listener: argument `event` may hold only letters, digits, `-`, `/`, `:` and `_`"},
      {Json::object({{"event", "back-button"}, {"handler", 5}}),
       "command register_listener: argument `handler` must be a string"},
      {Json::object({{"event", "back-button"}, {"handler", "__SHELL_CHANNEL__:"}}),
       "command register_listener: argument `handler` must be a page channel"},
      {Json::object({{"event", "back-button"}, {"handler", "__SHELL_CHANNEL__:1x"}}),
       "command register_listener: argument `handler` must be a page channel"},
      {Json::object({{"event", "back-button"}, {"handler", "__SHELL_CHANNEL__:4294967296"}}),
       "command register_listener: argument `handler` must be a page channel"},
  };
  // Each refused argument set must produce exactly its message text.
  for (const auto& c : refused) EXPECT_EQ(error_of("plugin:app|register_listener", c.args), c.message);
}

// The page is told these keys are unsupported on this platform instead of being told they were not
// found.
TEST_F(AppCommands, AnswersTheAppearanceCommandsUnsupported) {
  for (const char* key :
       {"plugin:app|app_hide", "plugin:app|app_show", "plugin:app|set_dock_visibility", "plugin:app|set_app_theme",
        "plugin:app|fetch_data_store_identifiers", "plugin:app|remove_data_store"}) {
    EXPECT_EQ(error_of(key), std::string(key) + " is not supported on this platform");
  }
}

}  // namespace
}  // namespace bridge_test
