// Commands of the `resources` module.
#include "shell/core/resources_commands.hpp"

#include <array>

#include "shell/core/command_args.hpp"
#include "shell/core/command_table.hpp"

namespace shell {
namespace {

class ResourcesModule final : public Module {
 public:
  explicit ResourcesModule(ResourceTable& resources) : resources_(resources) {}

  [[nodiscard]] std::string_view name() const override { return "resources"; }
  // The command table has the single entry "close"; `run_command` matches the call against it and
  // runs the member function on this module.
  std::optional<CommandResult> handle(const Invocation& call) override {
    static constexpr std::array<CommandEntry<ResourcesModule>, 1> kCommands{{{"close", &ResourcesModule::close}}};
    return run_command<ResourcesModule>(*this, kCommands, call);
  }

 private:
  // {rid}
  CommandResult close(const Invocation& call) {
    // The id must be a 32-bit unsigned argument named "rid"; a missing or bad one becomes the
    // message the page's call rejects with.
    auto rid = CommandArgs(call).u32("rid");
    if (!rid) return rid.error();
    // Only the table's reference is dropped; other holders of the shared pointer keep the object
    // alive.
    if (auto status = resources_.close(rid.value()); !status) return status.error();
    // Success carries a null JSON value.
    return Json();
  }

  ResourceTable& resources_;
};

}  // namespace

std::unique_ptr<Module> make_resources_module(ResourceTable& resources) {
  return std::make_unique<ResourcesModule>(resources);
}

}  // namespace shell
