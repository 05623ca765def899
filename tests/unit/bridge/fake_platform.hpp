// A platform double for the bridge's command modules: windows, web views,
// monitors, folders and an image decoder whose state a test sets and whose
// actions it reads back.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "shell/core/image_decoder.hpp"
#include "shell/core/user_folders.hpp"
#include "shell/core/window_host.hpp"

namespace bridge_test {

using namespace shell;

// A window whose geometry, states, title, theme and monitor are plain public fields a test sets
// before calling a command; the getters hand them back unchanged, and each action method appends
// its name to actions.
class FakeWindow final : public NativeWindow {
 public:
  // With these defaults the inner area starts 10 pixels right of and 40 pixels below the outer
  // corner, and is 20 pixels narrower and 50 pixels shorter than the outer size.
  PhysicalPosition inner_at{110, 140};
  PhysicalPosition outer_at{100, 100};
  PhysicalSize inner{1280, 800};
  PhysicalSize outer{1300, 850};
  double scale = 1.0;
  // Starts neither maximized nor minimized, so the first toggle_maximize adds maximized and
  // minimize adds minimized.
  std::set<WindowState> states{WindowState::decorated,   WindowState::resizable, WindowState::maximizable,
                               WindowState::minimizable, WindowState::closable,  WindowState::visible,
                               WindowState::enabled,     WindowState::focused};
  std::string title_text;
  Theme theme_value = Theme::light;
  std::optional<Monitor> monitor;
  // When false, start_dragging returns an error and records nothing, which lets a test reach a
  // command's failure path.
  bool button_held = true;
  std::vector<std::string> actions;  // what the commands did, in order

  [[nodiscard]] PhysicalPosition inner_position() const override { return inner_at; }
  [[nodiscard]] PhysicalPosition outer_position() const override { return outer_at; }
  [[nodiscard]] PhysicalSize inner_size() const override { return inner; }
  [[nodiscard]] PhysicalSize outer_size() const override { return outer; }
  [[nodiscard]] double scale_factor() const override { return scale; }
  [[nodiscard]] bool is(WindowState state) const override { return states.contains(state); }
  [[nodiscard]] std::string title() const override { return title_text; }
  [[nodiscard]] Theme theme() const override { return theme_value; }
  [[nodiscard]] std::optional<Monitor> current_monitor() const override { return monitor; }

  void minimize() override {
    actions.emplace_back("minimize");
    states.insert(WindowState::minimized);
  }
  void toggle_maximize() override {
    actions.emplace_back("toggle_maximize");
    // erase returns how many it removed, so a maximized window loses the state and any other gains
    // it; two calls restore the starting set.
    if (!states.erase(WindowState::maximized)) states.insert(WindowState::maximized);
  }
  Status start_dragging() override {
    if (!button_held) return Error{"no pointer button is held"};
    actions.emplace_back("start_dragging");
    return success();
  }
  void close() override { actions.emplace_back("close"); }
};

// A web view bound to one window label; it only counts devtools toggles and keeps evaluated
// scripts, so a test reads back what a command sent to the page.
class FakeWebview final : public NativeWebview {
 public:
  explicit FakeWebview(std::string window) : window_(std::move(window)) {}

  PhysicalPosition at{0, 0};
  PhysicalSize extent{1280, 800};
  // Counts calls, not an open or closed state: two toggles leave 2 here.
  int devtools_toggles = 0;
  std::vector<std::string> scripts;  // evaluated, in order

  [[nodiscard]] std::string window_label() const override { return window_; }
  [[nodiscard]] PhysicalPosition position() const override { return at; }
  [[nodiscard]] PhysicalSize size() const override { return extent; }
  void toggle_devtools() override { ++devtools_toggles; }
  void evaluate_script(std::string_view script) override { scripts.emplace_back(script); }

 private:
  std::string window_;
};

// Windows and web views by label; each window has a web view of its label.
class FakeHost final : public WindowHost {
 public:
  std::vector<Monitor> monitors;  // the first is the primary one
  PhysicalPoint cursor{12.5, 7.25};

  // Registers a window and its web view under one label and returns the window for the test to
  // configure. Calling it twice with one label appends the label to the order again, while the
  // first web view and window are kept.
  FakeWindow& add_window(const std::string& label) {
    order_.push_back(label);
    webviews_.emplace(label, std::make_unique<FakeWebview>(label));
    return windows_[label];
  }
  // Both use at, so an unknown label throws std::out_of_range, unlike window and webview below,
  // which return nullptr.
  FakeWindow& window_of(const std::string& label) { return windows_.at(label); }
  FakeWebview& webview_of(const std::string& label) { return *webviews_.at(label); }

  // Both lists are the insertion order, since every window gets a web view of the same label.
  [[nodiscard]] std::vector<std::string> window_labels() const override { return order_; }
  [[nodiscard]] std::vector<std::string> webview_labels() const override { return order_; }
  [[nodiscard]] NativeWindow* window(std::string_view label) override {
    const auto found = windows_.find(std::string(label));
    return found == windows_.end() ? nullptr : &found->second;
  }
  [[nodiscard]] NativeWebview* webview(std::string_view label) override {
    const auto found = webviews_.find(std::string(label));
    return found == webviews_.end() ? nullptr : found->second.get();
  }
  [[nodiscard]] std::optional<Monitor> primary_monitor() const override {
    if (monitors.empty()) return std::nullopt;
    return monitors.front();
  }
  [[nodiscard]] std::vector<Monitor> available_monitors() const override { return monitors; }
  // Returns the first monitor whose rectangle holds the point, left and top edges inside, right
  // and bottom edges outside: a monitor at 0,0 sized 1920 by 1080 holds 1919.5,0 but not 1920,0.
  // Where monitors overlap the earlier one wins; with no match the result is nullopt.
  [[nodiscard]] std::optional<Monitor> monitor_from_point(PhysicalPoint point) const override {
    for (const auto& monitor : monitors) {
      if (point.x >= monitor.position.x && point.y >= monitor.position.y &&
          point.x < monitor.position.x + monitor.size.width && point.y < monitor.position.y + monitor.size.height) {
        return monitor;
      }
    }
    return std::nullopt;
  }
  [[nodiscard]] PhysicalPoint cursor_position() const override { return cursor; }

 private:
  std::vector<std::string> order_;
  std::map<std::string, FakeWindow> windows_;
  std::map<std::string, std::unique_ptr<FakeWebview>> webviews_;
};

// A folder the test has not entered gives nullopt.
class FakeFolders final : public UserFolders {
 public:
  std::map<UserFolder, std::string> folders;
  [[nodiscard]] std::optional<std::string> find(UserFolder folder) const override {
    const auto found = folders.find(folder);
    if (found == folders.end()) return std::nullopt;
    return found->second;
  }
};

// Decodes a made-up format: "IMG", width byte, height byte, then the pixels.
class FakeDecoder final : public ImageDecoder {
 public:
  // Width and height come from bytes 3 and 4 and the pixels are everything after; the pixel count
  // is not checked against them, so the image commands' own checks are what refuse a mismatch.
  [[nodiscard]] Result<RgbaImage> decode(std::span<const std::uint8_t> encoded) const override {
    if (encoded.size() < 5 || encoded[0] != 'I' || encoded[1] != 'M' || encoded[2] != 'G') {
      return Error{"unrecognized image format"};
    }
    return RgbaImage{{encoded.begin() + 5, encoded.end()}, encoded[3], encoded[4]};
  }
};

}  // namespace bridge_test
