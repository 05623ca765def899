// Commands of the `webview` module.
#include "shell/core/webview_commands.hpp"

#include <array>

#include "shell/core/command_args.hpp"
#include "shell/core/command_table.hpp"
#include "shell/core/geometry_json.hpp"

namespace shell {
namespace {

// Answers the four web-view commands by name. Each command about one web view resolves that web
// view through target, so an unknown or ill-typed label fails the same way in all of them.
class WebviewModule final : public Module {
 public:
  explicit WebviewModule(WindowHost& host) : host_(host) {}

  [[nodiscard]] std::string_view name() const override { return "webview"; }
  std::optional<CommandResult> handle(const Invocation& call) override {
    // The table is static constexpr, so it is built once and shared by every call; run_command
    // matches call's command against these names.
    static constexpr std::array<CommandEntry<WebviewModule>, 4> kCommands{{
        {"get_all_webviews", &WebviewModule::get_all_webviews},
        {"webview_position", &WebviewModule::webview_position},
        {"webview_size", &WebviewModule::webview_size},
        {"internal_toggle_devtools", &WebviewModule::internal_toggle_devtools},
    }};
    return run_command<WebviewModule>(*this, kCommands, call);
  }

 private:
  // A label argument of the wrong type fails with the argument error. An absent label falls back
  // to the calling web view's label from call.site. A name that no open web view has fails with
  // "web view not found: <name>".
  Result<NativeWebview*> target(const Invocation& call) {
    auto label = CommandArgs(call).optional_string("label");
    if (!label) return label.error();
    const std::string name = label.value().value_or(std::string(call.site.webview));
    NativeWebview* webview = host_.webview(name);
    if (webview == nullptr) return Error{"web view not found: " + name};
    return webview;
  }

  // [{windowLabel, label}] in order of creation
  CommandResult get_all_webviews(const Invocation& /*call*/) {
    JsonArray webviews;
    for (auto& label : host_.webview_labels()) {
      const NativeWebview* webview = host_.webview(label);
      // A label for which webview() gives null is skipped instead of failing the whole list, so
      // the array holds only web views that can be found.
      if (webview == nullptr) continue;
      // The label can be moved because webview_labels returns its own vector by value and the
      // lookup by this label is already done.
      webviews.push_back(Json::object({{"windowLabel", webview->window_label()}, {"label", std::move(label)}}));
    }
    return Json(std::move(webviews));
  }

  CommandResult webview_position(const Invocation& call) {
    auto webview = target(call);
    if (!webview) return webview.error();
    return to_json(webview.value()->position());
  }

  CommandResult webview_size(const Invocation& call) {
    auto webview = target(call);
    if (!webview) return webview.error();
    return to_json(webview.value()->size());
  }

  CommandResult internal_toggle_devtools(const Invocation& call) {
    auto webview = target(call);
    if (!webview) return webview.error();
    webview.value()->toggle_devtools();
    // An empty Json is the reply of a command that only acts.
    return Json();
  }

  WindowHost& host_;
};

}  // namespace

std::unique_ptr<Module> make_webview_module(WindowHost& host) { return std::make_unique<WebviewModule>(host); }

}  // namespace shell
