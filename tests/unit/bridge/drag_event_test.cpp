// The shell's drag events as the subscribed pages receive them: the event
// names, the payloads, and who hears them.
#include "shell/core/drag_event.hpp"

#include <gtest/gtest.h>

#include "fake_platform.hpp"

namespace bridge_test {
namespace {

using Kind = EventTarget::Kind;

// Two windows, so a delivery to the wrong web view would show up as a script there.
class DragEvents : public testing::Test {
 protected:
  DragEvents() {
    host.add_window("main");
    host.add_window("other");
  }
  // The payload the page callback `handler` was last given for `event`.
  std::string delivered(const std::string& label, std::uint32_t handler, std::uint32_t id, const std::string& event) {
    // Reads the last script the fake host recorded for that web view. It returns marker strings
    // instead of failing, so the EXPECT prints what actually arrived.
    const auto& scripts = host.webview_of(label).scripts;
    if (scripts.empty()) return "nothing";
    // The fixed prefix of a callback script for this handler, event and listener id. Stripping it
    // and the two closing characters `})` leaves only the payload JSON.
    const std::string head = "window.__SHELL_INTERNALS__.runCallback(" + std::to_string(handler) + R"(, {"event":")" +
                             event + R"(","id":)" + std::to_string(id) + R"(,"payload":)";
    if (!scripts.back().starts_with(head)) return "another delivery: " + scripts.back();
    return scripts.back().substr(head.size(), scripts.back().size() - head.size() - 2);
  }
  FakeHost host;
  EventRegistry events{host};
};

TEST_F(DragEvents, CarryPathsAndPhysicalPositionsUnderTheirNames) {
  const auto enter = events.listen("main", "shell://drag-enter", EventTarget{Kind::window, "main"}, 1);
  const auto over = events.listen("main", "shell://drag-over", EventTarget{Kind::window, "main"}, 2);
  const auto drop = events.listen("main", "shell://drag-drop", EventTarget{Kind::window, "main"}, 3);
  const auto leave = events.listen("main", "shell://drag-leave", EventTarget{Kind::window, "main"}, 4);

  // The quote inside the path is escaped in the payload. Over and leave carry no paths, and
  // leave's payload is `null`.
  emit_drag_event(events, "main",
                  {.kind = DragEvent::Kind::enter, .paths = {"/home/a/n\"1.md", "/b"}, .x = 1240, .y = 3});
  EXPECT_EQ(delivered("main", 1, enter, "shell://drag-enter"),
            R"({"paths":["/home/a/n\"1.md","/b"],"position":{"x":1240,"y":3}})");
  emit_drag_event(events, "main", {.kind = DragEvent::Kind::over, .paths = {}, .x = 10.5, .y = 0});
  // A fractional coordinate stays fractional in the payload.
  EXPECT_EQ(delivered("main", 2, over, "shell://drag-over"), R"({"position":{"x":10.5,"y":0}})");
  emit_drag_event(events, "main", {.kind = DragEvent::Kind::drop, .paths = {"/b"}, .x = 501, .y = 370});
  EXPECT_EQ(delivered("main", 3, drop, "shell://drag-drop"), R"({"paths":["/b"],"position":{"x":501,"y":370}})");
  emit_drag_event(events, "main", {.kind = DragEvent::Kind::leave, .paths = {}, .x = 0, .y = 0});
  EXPECT_EQ(delivered("main", 4, leave, "shell://drag-leave"), "null");
  // Four emits gave four scripts, so each event reached only the listener for its own name.
  EXPECT_EQ(host.webview_of("main").scripts.size(), 4U);
}

// One drop on "main" reaches both the window and the web-view listener of that label, and here the
// window listener's script comes first. The listener on "other" hears nothing.
TEST_F(DragEvents, ReachTheWindowAndWebviewOfTheirLabelOnly) {
  const auto as_window = events.listen("main", "shell://drag-drop", EventTarget{Kind::window, "main"}, 1);
  const auto as_webview = events.listen("main", "shell://drag-drop", EventTarget{Kind::webview, "main"}, 2);
  events.listen("other", "shell://drag-drop", EventTarget{Kind::window, "other"}, 3);

  emit_drag_event(events, "main", {.kind = DragEvent::Kind::drop, .paths = {"/b"}, .x = 1, .y = 2});
  ASSERT_EQ(host.webview_of("main").scripts.size(), 2U);
  EXPECT_TRUE(host.webview_of("main").scripts[0].find(R"("id":)" + std::to_string(as_window)) != std::string::npos);
  EXPECT_EQ(delivered("main", 2, as_webview, "shell://drag-drop"), R"({"paths":["/b"],"position":{"x":1,"y":2}})");
  EXPECT_TRUE(host.webview_of("other").scripts.empty());
}

}  // namespace
}  // namespace bridge_test
