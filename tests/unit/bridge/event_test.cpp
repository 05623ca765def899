// Events: which targets meet, the per-web-view registry, and the `event`
// module's commands as pages call them.
#include <gtest/gtest.h>

#include "bridge_fixture.hpp"
#include "shell/core/event_commands.hpp"
#include "shell/core/event_registry.hpp"

namespace bridge_test {
namespace {

using Kind = EventTarget::Kind;

// In these cases `any` meets every target on either side, `app` meets only `app`, `any_label`
// meets a window or a web view of the same label, and window and web view do not meet each other,
// while `webview_window` meets both. A label mismatch never meets.
TEST(EventTargets, MeetByKindAndLabel) {
  const EventTarget any{Kind::any, ""};
  const EventTarget app{Kind::app, ""};
  const EventTarget main_label{Kind::any_label, "main"};
  const EventTarget main_window{Kind::window, "main"};
  const EventTarget main_webview{Kind::webview, "main"};
  const EventTarget main_both{Kind::webview_window, "main"};
  const EventTarget other_window{Kind::window, "other"};
  const struct {
    EventTarget emitted;
    EventTarget listened;
    bool meet;
  } cases[] = {
      {any, other_window, true},          {main_window, any, true},           {app, app, true},
      {app, main_window, false},          {main_window, app, false},          {main_label, main_window, true},
      {main_label, main_webview, true},   {main_window, main_label, true},    {main_window, main_window, true},
      {main_window, main_webview, false}, {main_webview, main_window, false}, {main_both, main_window, true},
      {main_webview, main_both, true},    {main_window, other_window, false}, {main_label, other_window, false},
  };
  for (const auto& c : cases) {
    // The kinds are cast to int so that failure output prints them as numbers.
    EXPECT_EQ(shell::targets_meet(c.emitted, c.listened), c.meet)
        << static_cast<int>(c.emitted.kind) << c.emitted.label << " -> " << static_cast<int>(c.listened.kind)
        << c.listened.label;
  }
}

// Names may use only letters, digits, `-`, `/`, `:` and `_`. Empty names, spaces, dots, non-ASCII
// bytes, newlines and angle brackets are refused.
TEST(EventNames, AllowOnlyTheirAlphabet) {
  for (const char* name : {"a", "shell://drag-drop", "my_event/sub:1", "X-9"}) EXPECT_TRUE(is_event_name(name)) << name;
  for (const char* name : {"", "a b", "a.b", "é", "a\nb", "<script>"}) EXPECT_FALSE(is_event_name(name)) << name;
}

class Registry : public testing::Test {
 protected:
  Registry() {
    host.add_window("main");
    host.add_window("other");
  }
  FakeHost host;
  EventRegistry events{host};
};

// Listeners belong to the web view that registered them. A listener with a default target hears an
// emit aimed at window "main", and an emit with a default target reaches the listener for window
// "other".
TEST_F(Registry, DeliversToMatchingListenersOfEachWebview) {
  const auto a = events.listen("main", "saved", EventTarget{}, 100);
  const auto b = events.listen("other", "saved", EventTarget{Kind::window, "other"}, 200);
  // A listener for another event name; it must never be called here.
  events.listen("other", "closed", EventTarget{}, 300);
  // Ids from different web views must differ, because unlisten matches on the id.
  EXPECT_NE(a, b);

  events.emit("saved", EventTarget{Kind::window, "main"}, Json::object({{"n", 1}}));
  EXPECT_EQ(host.webview_of("main").scripts, std::vector<std::string>{"window.__SHELL_INTERNALS__.runCallback(100, "
                                                                      R"({"event":"saved","id":)" +
                                                                      std::to_string(a) + R"(,"payload":{"n":1}}))"});
  EXPECT_TRUE(host.webview_of("other").scripts.empty());  // listens for "other" only

  // A null payload is written as `null` in the script.
  events.emit("saved", EventTarget{}, Json());
  EXPECT_EQ(host.webview_of("main").scripts.size(), 2U);
  ASSERT_EQ(host.webview_of("other").scripts.size(), 1U);
  EXPECT_EQ(host.webview_of("other").scripts[0],
            "window.__SHELL_INTERNALS__.runCallback(200, "
            R"({"event":"saved","id":)" +
                std::to_string(b) + R"(,"payload":null}))");
}

// Unlisten takes effect only when the web view, the event name and the id all match.
// `forget_webview` drops the listeners of that web view, so neither emit after it delivers
// anything.
TEST_F(Registry, StopsDeliveringAfterUnlistenAndForget) {
  const auto id = events.listen("main", "saved", EventTarget{}, 100);
  events.listen("other", "saved", EventTarget{}, 200);

  events.unlisten("main", "other-event", id);  // wrong event: nothing happens
  events.unlisten("other", "saved", id);       // wrong web view: nothing happens
  events.emit("saved", EventTarget{}, Json());
  EXPECT_EQ(host.webview_of("main").scripts.size(), 1U);

  events.unlisten("main", "saved", id);
  events.forget_webview("other");
  events.emit("saved", EventTarget{}, Json());
  EXPECT_EQ(host.webview_of("main").scripts.size(), 1U);
  EXPECT_EQ(host.webview_of("other").scripts.size(), 1U);
}

// Uses the fixture's grant-everything table and adds an "other" window, so the tests can call
// commands from either page.
class EventCommands : public BridgeFixture {
 protected:
  EventCommands() { host.add_window("other"); }
  FakeWebview& main_view() { return host.webview_of("main"); }
};

// `listen` returns the new id and also runs a script in the page that records the event name, the
// id and the handler.
TEST_F(EventCommands, ListensAndRecordsTheListenerInThePage) {
  const Json id =
      value_of("plugin:event|listen", Json::object({{"event", "shell://drag-drop"},
                                                    {"target", Json::object({{"kind", "Window"}, {"label", "main"}})},
                                                    {"handler", 77}}));
  ASSERT_NE(id.as_number(), nullptr);
  EXPECT_EQ(main_view().scripts, std::vector<std::string>{R"(window.__SHELL_EVENT_INTERNALS__.registerListener()"
                                                          R"("shell://drag-drop", )" +
                                                          std::to_string(*id.as_number()->integer) + ", 77)"});

  // What the shell emits for a drop on the window reaches the listener.
  bridge.events().emit("shell://drag-drop", EventTarget{Kind::window, "main"}, Json::object({{"paths", JsonArray{}}}));
  // The second script is the delivery; it is addressed to handler 77, the one the page gave.
  ASSERT_EQ(main_view().scripts.size(), 2U);
  EXPECT_TRUE(main_view().scripts[1].starts_with("window.__SHELL_INTERNALS__.runCallback(77, "));
}

TEST_F(EventCommands, EmitsToEveryListenerOrToATarget) {
  const auto listen = [this](const CallSite& site, Json target, std::uint32_t handler) {
    return value_of("plugin:event|listen",
                    Json::object({{"event", "note-saved"}, {"target", std::move(target)}, {"handler", handler}}), site);
  };
  const CallSite other_site{"other", "other", CallOrigin::local()};
  // Main listens with `Any`, and other listens only as the web view and window labelled "other".
  listen(kLocalMain, Json::object({{"kind", "Any"}}), 1);
  listen(other_site, Json::object({{"kind", "WebviewWindow"}, {"label", "other"}}), 2);
  // The registration scripts are cleared, so the counts below are deliveries only.
  main_view().scripts.clear();
  host.webview_of("other").scripts.clear();

  // A plain string target is taken as a label. "other" hears the emit, and main's `Any` listener
  // hears it too.
  value_of("plugin:event|emit_to", Json::object({{"target", "other"}, {"event", "note-saved"}, {"payload", 5}}));
  EXPECT_EQ(main_view().scripts.size(), 1U);  // "Any" hears everything
  EXPECT_EQ(host.webview_of("other").scripts.size(), 1U);

  // An `App` target reaches main's `Any` listener but not the label-bound listener on "other".
  value_of("plugin:event|emit_to",
           Json::object({{"target", Json::object({{"kind", "App"}})}, {"event", "note-saved"}}));
  EXPECT_EQ(main_view().scripts.size(), 2U);
  EXPECT_EQ(host.webview_of("other").scripts.size(), 1U);

  // `emit` with no target reaches both listeners, and the payload is passed on as given.
  value_of("plugin:event|emit", Json::object({{"event", "note-saved"}, {"payload", "x"}}));
  EXPECT_EQ(main_view().scripts.size(), 3U);
  ASSERT_EQ(host.webview_of("other").scripts.size(), 2U);
  EXPECT_TRUE(host.webview_of("other").scripts[1].ends_with(R"("payload":"x"}))"));
}

TEST_F(EventCommands, UnlistensByEventAndId) {
  const Json id = value_of("plugin:event|listen",
                           Json::object({{"event", "e"}, {"target", Json::object({{"kind", "Any"}})}, {"handler", 9}}));
  // Unlisten finds the listener by event name and the id that `listen` returned.
  value_of("plugin:event|unlisten", Json::object({{"event", "e"}, {"eventId", id}}));
  main_view().scripts.clear();
  value_of("plugin:event|emit", Json::object({{"event", "e"}}));
  EXPECT_TRUE(main_view().scripts.empty());
}

// Each message names the command and the argument. A `target` object is refused both for an
// unknown kind and for a `Window` kind without a label, and `handler` must be a whole number that
// fits in 32 bits.
TEST_F(EventCommands, RefusesMalformedArguments) {
  const struct {
    const char* key;
    Json args;
    const char* message;
  } cases[] = {
      {"plugin:event|listen", Json::object({{"event", "a b"}, {"target", "main"}, {"handler", 1}}),
       "command listen: argument `event` may hold only letters, digits, `-`, `/`, `:` and `_`"},
      {"plugin:event|listen",
       Json::object({{"event", "e"}, {"target", Json::object({{"kind", "Planet"}})}, {"handler", 1}}),
       "command listen: argument `target` must be a label or {kind, label}"},
      {"plugin:event|listen",
       Json::object({{"event", "e"}, {"target", Json::object({{"kind", "Window"}})}, {"handler", 1}}),
       "command listen: argument `target` must be a label or {kind, label}"},
      {"plugin:event|listen", Json::object({{"event", "e"}, {"target", "main"}, {"handler", "f"}}),
       "command listen: argument `handler` must be a whole number from 0 to 4294967295"},
      {"plugin:event|unlisten", Json::object({{"event", "e"}}), "command unlisten: argument `eventId` is missing"},
      {"plugin:event|emit_to", Json::object({{"event", "e"}}), "command emit_to: argument `target` is missing"},
  };
  for (const auto& c : cases) EXPECT_EQ(error_of(c.key, c.args), c.message);
}

}  // namespace
}  // namespace bridge_test
