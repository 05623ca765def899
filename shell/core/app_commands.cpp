// Commands of the `app` module.
#include "shell/core/app_commands.hpp"

#include <array>
#include <charconv>

#include "shell/core/command_args.hpp"
#include "shell/core/command_table.hpp"
#include "shell/core/event_commands.hpp"
#include "shell/core/image_resource.hpp"

namespace shell {
namespace {

// The wire form of a page channel (see the page API's `Channel`).
constexpr std::string_view kChannelPrefix = "__SHELL_CHANNEL__:";

bool is_channel(std::string_view handler) {
  if (!handler.starts_with(kChannelPrefix)) return false;
  const std::string_view id = handler.substr(kChannelPrefix.size());
  std::uint32_t channel = 0;
  const auto parsed = std::from_chars(id.data(), id.data() + id.size(), channel);
  return !id.empty() && parsed.ec == std::errc{} && parsed.ptr == id.data() + id.size();
}

class AppModule final : public Module {
 public:
  AppModule(const AppContext& context, ResourceTable& resources) : context_(context), resources_(resources) {}

  [[nodiscard]] std::string_view name() const override { return "app"; }
  std::optional<CommandResult> handle(const Invocation& call) override {
    static constexpr std::array<CommandEntry<AppModule>, 8> kCommands{{
        {"name", &AppModule::app_name},
        {"version", &AppModule::version},
        {"identifier", &AppModule::identifier},
        {"shell_version", &AppModule::shell_version},
        {"bundle_type", &AppModule::bundle_type},
        {"default_window_icon", &AppModule::default_window_icon},
        {"register_listener", &AppModule::register_listener},
        {"remove_listener", &AppModule::remove_listener},
    }};
    return run_command<AppModule>(*this, kCommands, call);
  }

 private:
  CommandResult app_name(const Invocation& /*call*/) { return Json(context_.package.name); }
  CommandResult version(const Invocation& /*call*/) { return Json(context_.package.version.to_string()); }
  CommandResult identifier(const Invocation& /*call*/) { return Json(context_.config.identity.identifier); }
  CommandResult shell_version(const Invocation& /*call*/) { return Json(kShellVersion); }

  // The kind of installer package the application came in. On Linux this
  // build makes a plain executable and no package of any kind, so there is
  // none to name: the answer is null.
  CommandResult bundle_type(const Invocation& /*call*/) { return Json(); }

  // A copy of the context's icon as a page image; null without an icon.
  CommandResult default_window_icon(const Invocation& /*call*/) {
    const RgbaImageView& icon = context_.defaultWindowIcon;
    if (icon.width == 0 || icon.height == 0) return Json();
    return add_image(resources_, RgbaImage{{icon.pixels.begin(), icon.pixels.end()}, icon.width, icon.height});
  }

  // The module's only event is "back-button", which desktop platforms never
  // raise: a listener is checked and accepted, and nothing is kept for it.
  CommandResult register_listener(const Invocation& call) {
    const CommandArgs args(call);
    if (auto event = event_name_argument(args); !event) return event.error();
    auto handler = args.string("handler");
    if (!handler) return handler.error();
    if (!is_channel(handler.value())) return args.invalid("handler", "must be a page channel");
    return Json();
  }

  CommandResult remove_listener(const Invocation& call) {
    const CommandArgs args(call);
    if (auto event = event_name_argument(args); !event) return event.error();
    if (auto channel = args.u32("channelId"); !channel) return channel.error();
    return Json();
  }

  const AppContext& context_;
  ResourceTable& resources_;
};

}  // namespace

std::unique_ptr<Module> make_app_module(const AppContext& context, ResourceTable& resources) {
  return std::make_unique<AppModule>(context, resources);
}

}  // namespace shell
