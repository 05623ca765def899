// The `window` and `webview` modules against the platform double.
#include "shell/core/window_commands.hpp"

#include <gtest/gtest.h>

#include "bridge_fixture.hpp"

namespace bridge_test {
namespace {

// The fields are name, position, size, work area and scale factor, in the order the monitor
// description below spells them out. kRight has no name and starts where kLeft ends, at x 2560.
const Monitor kLeft{"Left", {0, 0}, {2560, 1600}, {{0, 32}, {2560, 1568}}, 2.0};
const Monitor kRight{std::nullopt, {2560, 0}, {1920, 1080}, {{2560, 0}, {1920, 1080}}, 1.5};

// Each test starts with the fixture's main window plus a second window labelled "other". That
// window has its own title and a scale of 1.5, and both monitors are installed.
class WindowCommands : public BridgeFixture {
 protected:
  WindowCommands() {
    host.monitors = {kLeft, kRight};
    FakeWindow& other = host.add_window("other");
    other.title_text = "Other";
    other.scale = 1.5;
  }
  // Returns a reference, so assignments through it change the very window the commands read.
  FakeWindow& main_window() { return host.window_of("main"); }
};

// A "label" argument redirects a query to that window; without it the calling main window answers.
// The geometry figures are whatever the fixture gives its main window, since only title and theme
// are set here. current_monitor is null because the main window has no monitor yet.
TEST_F(WindowCommands, AnswersQueriesAboutTheCallingOrTheNamedWindow) {
  main_window().title_text = "Notes";
  main_window().theme_value = Theme::dark;
  const struct {
    const char* command;
    Json args;
    Json answer;
  } cases[] = {
      {"title", JsonObject{}, "Notes"},
      {"title", Json::object({{"label", "other"}}), "Other"},
      {"scale_factor", JsonObject{}, 1.0},
      {"scale_factor", Json::object({{"label", "other"}}), 1.5},
      {"inner_position", JsonObject{}, Json::object({{"x", 110}, {"y", 140}})},
      {"outer_position", JsonObject{}, Json::object({{"x", 100}, {"y", 100}})},
      {"inner_size", JsonObject{}, Json::object({{"width", 1280}, {"height", 800}})},
      {"outer_size", JsonObject{}, Json::object({{"width", 1300}, {"height", 850}})},
      {"theme", JsonObject{}, "dark"},
      {"theme", Json::object({{"label", "other"}}), "light"},
      {"get_all_windows", JsonObject{}, JsonArray{"main", "other"}},
      {"cursor_position", JsonObject{}, Json::object({{"x", 12.5}, {"y", 7.25}})},
      {"current_monitor", JsonObject{}, nullptr},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(value_of("plugin:window|" + std::string(c.command), c.args), c.answer) << c.command;
  }
}

// Each query is checked twice: with only its own state set, then with no state at all. A query
// that read another state, or always answered true, would fail one of the two checks.
TEST_F(WindowCommands, AnswersEachStateQueryFromItsOwnState) {
  const std::pair<const char*, WindowState> queries[] = {
      {"is_fullscreen", WindowState::fullscreen},   {"is_minimized", WindowState::minimized},
      {"is_maximized", WindowState::maximized},     {"is_focused", WindowState::focused},
      {"is_decorated", WindowState::decorated},     {"is_resizable", WindowState::resizable},
      {"is_maximizable", WindowState::maximizable}, {"is_minimizable", WindowState::minimizable},
      {"is_closable", WindowState::closable},       {"is_visible", WindowState::visible},
      {"is_enabled", WindowState::enabled},         {"is_always_on_top", WindowState::always_on_top},
  };
  for (const auto& [command, state] : queries) {
    const std::string key = "plugin:window|" + std::string(command);
    // Assigning the whole set clears any state that the fixture or an earlier pass left behind.
    main_window().states = {state};
    EXPECT_EQ(value_of(key), Json(true)) << command;
    main_window().states = {};
    EXPECT_EQ(value_of(key), Json(false)) << command;
  }
}

// The left monitor, first in host.monitors, is expected as the primary one.
TEST_F(WindowCommands, DescribesMonitors) {
  const Json left = Json::object({
      {"name", "Left"},
      {"position", Json::object({{"x", 0}, {"y", 0}})},
      {"size", Json::object({{"width", 2560}, {"height", 1600}})},
      {"workArea", Json::object({{"position", Json::object({{"x", 0}, {"y", 32}})},
                                 {"size", Json::object({{"width", 2560}, {"height", 1568}})}})},
      {"scaleFactor", 2.0},
  });
  EXPECT_EQ(value_of("plugin:window|primary_monitor"), left);
  // current_monitor follows the window's own monitor field, which stays empty until it is set
  // here.
  main_window().monitor = kLeft;
  EXPECT_EQ(value_of("plugin:window|current_monitor"), left);

  const Json all = value_of("plugin:window|available_monitors");
  ASSERT_EQ(all.as_array()->size(), 2U);
  EXPECT_EQ(all.as_array()->at(0), left);
  // The unnamed right monitor reports its name as JSON null rather than leaving the key out.
  EXPECT_TRUE(all.as_array()->at(1).find("name")->is_null());
  EXPECT_EQ(*all.as_array()->at(1).find("scaleFactor"), Json(1.5));

  // kRight covers x from 2560 to 2560 + 1920 = 4480 and y from 0 to 1080, so the point (3000,
  // 10.5) falls inside it. x = -5 lies left of both monitors and gives a null value, not an error.
  const Json right = value_of("plugin:window|monitor_from_point", Json::object({{"x", 3000}, {"y", 10.5}}));
  ASSERT_NE(right.find("position"), nullptr);
  EXPECT_EQ(*right.find("position"), Json::object({{"x", 2560}, {"y", 0}}));
  EXPECT_EQ(value_of("plugin:window|monitor_from_point", Json::object({{"x", -5}, {"y", 0}})), Json());
  // A missing coordinate is an error naming both the command and the argument.
  EXPECT_EQ(error_of("plugin:window|monitor_from_point", Json::object({{"x", 1}})),
            "command monitor_from_point: argument `y` is missing");
}

// Each window keeps its own list of performed actions in call order, so the label decides which
// list grows. toggle_maximize on the unmaximized "other" window also sets its maximized state.
TEST_F(WindowCommands, ActsOnTheTargetWindow) {
  value_of("plugin:window|minimize");
  value_of("plugin:window|toggle_maximize", Json::object({{"label", "other"}}));
  value_of("plugin:window|start_dragging");
  value_of("plugin:window|close", Json::object({{"label", "other"}}));
  EXPECT_EQ(main_window().actions, (std::vector<std::string>{"minimize", "start_dragging"}));
  EXPECT_EQ(host.window_of("other").actions, (std::vector<std::string>{"toggle_maximize", "close"}));
  EXPECT_TRUE(host.window_of("other").is(WindowState::maximized));

  // The earlier start_dragging succeeded with the fixture's setting; with no button held, the same
  // command fails.
  main_window().button_held = false;
  EXPECT_EQ(error_of("plugin:window|start_dragging"), "no pointer button is held");
}

// The drag-region toggle maximizes only when the window is both resizable and maximizable. Each
// loop pass rebuilds the state set without one of the two and without maximized. A toggle that
// skipped the check would therefore leave the window maximized.
TEST_F(WindowCommands, TogglesFromADragRegionOnlyWhereTheUserCould) {
  value_of("plugin:window|internal_toggle_maximize");
  EXPECT_TRUE(main_window().is(WindowState::maximized));
  for (const WindowState lacking : {WindowState::resizable, WindowState::maximizable}) {
    main_window().states = {WindowState::resizable, WindowState::maximizable};
    main_window().states.erase(lacking);
    value_of("plugin:window|internal_toggle_maximize");
    EXPECT_FALSE(main_window().is(WindowState::maximized));
  }
}

TEST_F(WindowCommands, NamesAMissingWindowAndUnsupportedCommands) {
  // An unknown label and a label of the wrong JSON type give different errors.
  EXPECT_EQ(error_of("plugin:window|title", Json::object({{"label", "gone"}})), "window not found: gone");
  EXPECT_EQ(error_of("plugin:window|title", Json::object({{"label", 3}})),
            "command title: argument `label` must be a string");
  // An unsupported command fails with its full key in the message.
  for (const char* key : {"plugin:window|set_title", "plugin:window|create", "plugin:window|set_size"}) {
    EXPECT_EQ(error_of(key), std::string(key) + " is not supported on this platform");
  }
}

// Only the "other" webview gets its own position and size; the main one keeps the fixture's.
class WebviewCommands : public BridgeFixture {
 protected:
  WebviewCommands() {
    host.add_window("other");
    host.webview_of("other").at = {5, 6};
    host.webview_of("other").extent = {640, 480};
  }
};

// Webviews are listed main first, each carrying its window's label.
TEST_F(WebviewCommands, AnswersAboutWebviews) {
  EXPECT_EQ(value_of("plugin:webview|get_all_webviews"),
            Json(JsonArray{Json::object({{"windowLabel", "main"}, {"label", "main"}}),
                           Json::object({{"windowLabel", "other"}, {"label", "other"}})}));
  EXPECT_EQ(value_of("plugin:webview|webview_position", Json::object({{"label", "other"}})),
            Json::object({{"x", 5}, {"y", 6}}));
  EXPECT_EQ(value_of("plugin:webview|webview_size", Json::object({{"label", "other"}})),
            Json::object({{"width", 640}, {"height", 480}}));
  // Without a label the caller's webview answers, with the same 1280 by 800 the main window
  // reports as its inner size.
  EXPECT_EQ(value_of("plugin:webview|webview_size"), Json::object({{"width", 1280}, {"height", 800}}));
  EXPECT_EQ(error_of("plugin:webview|webview_size", Json::object({{"label", "gone"}})), "web view not found: gone");
}

// Each call toggles only the webview it targets, the caller's by default, so both counters end at
// 1.
TEST_F(WebviewCommands, TogglesTheCallersDevtools) {
  value_of("plugin:webview|internal_toggle_devtools");
  value_of("plugin:webview|internal_toggle_devtools", Json::object({{"label", "other"}}));
  EXPECT_EQ(host.webview_of("main").devtools_toggles, 1);
  EXPECT_EQ(host.webview_of("other").devtools_toggles, 1);
}

}  // namespace
}  // namespace bridge_test
