// The link-opener module: its page scripts and its three commands. The
// permission table has judged every call before it gets here; what is left
// is the grant's URL scope and the hand-over to the desktop.
#include "opener_module.hpp"

#include "launcher.hpp"
#include "opener_scripts.hpp"
#include "shell/core/command_args.hpp"
#include "target_scope.hpp"

namespace opener {
namespace {

shell::CommandResult done(const shell::Status& status) {
  if (!status) return status.error();
  return shell::Payload{shell::Json(nullptr)};
}

shell::CommandResult open_url_command(const shell::Invocation& call) {
  const shell::CommandArgs args(call);
  auto url = args.string("url");
  if (!url) return url.error();
  auto program = args.optional_string("with");
  if (!program) return program.error();
  if (!target_in_scope(TargetKind::url, url.value(), call.scope)) {
    return shell::Error{"Not allowed to open url " + url.value()};
  }
  return done(open_url(url.value(), program.value()));
}

shell::CommandResult open_path_command(const shell::Invocation& call) {
  const shell::CommandArgs args(call);
  auto path = args.string("path");
  if (!path) return path.error();
  auto program = args.optional_string("with");
  if (!program) return program.error();
  // Like URLs, paths open only inside a scope the grant gives.
  if (!target_in_scope(TargetKind::path, path.value(), call.scope)) {
    return shell::Error{"Not allowed to open path " + path.value()};
  }
  return done(open_path(path.value(), program.value()));
}

shell::CommandResult reveal_command(const shell::Invocation& call) {
  const shell::CommandArgs args(call);
  auto paths = args.strings("paths");
  if (!paths) return paths.error();
  return done(reveal_items(paths.value()));
}

class OpenerModule final : public shell::Module {
 public:
  explicit OpenerModule(Options options) : options_(options) {}

  [[nodiscard]] std::string_view name() const override { return "opener"; }

  [[nodiscard]] std::vector<std::string_view> page_scripts() const override {
    if (!options_.interceptLinks) return {};
    return {link_click_script()};
  }

  // Only the exact command names; anything else under "opener" is not ours.
  [[nodiscard]] std::optional<shell::CommandResult> handle(const shell::Invocation& call) override {
    if (call.command == "open_url") return open_url_command(call);
    if (call.command == "open_path") return open_path_command(call);
    if (call.command == "reveal_item_in_dir") return reveal_command(call);
    return std::nullopt;
  }

 private:
  Options options_;
};

}  // namespace

std::unique_ptr<shell::Module> create_module(Options options) { return std::make_unique<OpenerModule>(options); }

}  // namespace opener
