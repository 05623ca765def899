// What the bridge's window, web-view and event commands ask of the platform:
// the native windows and web views by label, the monitors and the cursor.
// A back end implements these classes; the core never sees a native handle.
// All lengths are physical pixels. Everything is called on the event-loop
// thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/core/result.hpp"
#include "shell/core/window_config.hpp"

namespace shell {

struct PhysicalPosition {
  std::int32_t x = 0;
  std::int32_t y = 0;
  friend bool operator==(const PhysicalPosition&, const PhysicalPosition&) = default;
};

struct PhysicalSize {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  friend bool operator==(const PhysicalSize&, const PhysicalSize&) = default;
};

// A point that may fall between pixels, such as the cursor's.
struct PhysicalPoint {
  double x = 0.0;
  double y = 0.0;
};

struct MonitorArea {
  PhysicalPosition position;
  PhysicalSize size;
};

struct Monitor {
  std::optional<std::string> name;
  PhysicalPosition position;
  PhysicalSize size;
  MonitorArea work_area;  // the part not taken by panels and docks
  double scale_factor = 1.0;
};

// The yes-or-no facts a page may ask of a window.
enum class WindowState {
  fullscreen,
  minimized,
  maximized,
  focused,
  decorated,
  resizable,
  maximizable,
  minimizable,
  closable,
  visible,
  enabled,
  always_on_top,
};

class NativeWindow {
 public:
  virtual ~NativeWindow() = default;

  [[nodiscard]] virtual PhysicalPosition inner_position() const = 0;  // client area, on the desktop
  [[nodiscard]] virtual PhysicalPosition outer_position() const = 0;  // frame included
  [[nodiscard]] virtual PhysicalSize inner_size() const = 0;
  [[nodiscard]] virtual PhysicalSize outer_size() const = 0;
  [[nodiscard]] virtual double scale_factor() const = 0;
  [[nodiscard]] virtual bool is(WindowState state) const = 0;
  [[nodiscard]] virtual std::string title() const = 0;
  // The window's forced theme, else the system's.
  [[nodiscard]] virtual Theme theme() const = 0;
  // The monitor that holds most of the window; nothing when none does.
  [[nodiscard]] virtual std::optional<Monitor> current_monitor() const = 0;

  virtual void minimize() = 0;
  virtual void toggle_maximize() = 0;
  // Starts a move of the window by the pointer, as a press on the title bar
  // does. Fails when no pointer button is held.
  virtual Status start_dragging() = 0;
  // Closes the window as the user's close button does.
  virtual void close() = 0;
};

class NativeWebview {
 public:
  virtual ~NativeWebview() = default;

  [[nodiscard]] virtual std::string window_label() const = 0;
  [[nodiscard]] virtual PhysicalPosition position() const = 0;  // within its window
  [[nodiscard]] virtual PhysicalSize size() const = 0;
  virtual void toggle_devtools() = 0;
  // Runs the script in the web view's current document, without waiting for
  // it and without its result (event delivery and call-backs).
  virtual void evaluate_script(std::string_view script) = 0;
};

class WindowHost {
 public:
  virtual ~WindowHost() = default;

  // Labels of the open windows and web views, in the order of creation.
  [[nodiscard]] virtual std::vector<std::string> window_labels() const = 0;
  [[nodiscard]] virtual std::vector<std::string> webview_labels() const = 0;
  // Nothing when no open window or web view has the label.
  [[nodiscard]] virtual NativeWindow* window(std::string_view label) = 0;
  [[nodiscard]] virtual NativeWebview* webview(std::string_view label) = 0;

  [[nodiscard]] virtual std::optional<Monitor> primary_monitor() const = 0;
  [[nodiscard]] virtual std::vector<Monitor> available_monitors() const = 0;
  [[nodiscard]] virtual std::optional<Monitor> monitor_from_point(PhysicalPoint point) const = 0;
  [[nodiscard]] virtual PhysicalPoint cursor_position() const = 0;
};

}  // namespace shell
