// Commands of the `path` module.
#include "shell/core/path_commands.hpp"

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <system_error>

#include "shell/core/command_args.hpp"
#include "shell/core/command_table.hpp"
#include "shell/core/path_text.hpp"

namespace shell {
namespace {

// What the application adds below the user folder: nothing, its identifier,
// or its identifier and the log folder.
enum class Below { nothing, identifier, identifier_logs };

// Ties a base folder number from the page to a user folder and to what is added below it.
struct BaseFolder {
  std::uint32_t number;
  UserFolder folder;
  Below below;
};

// Searched linearly by number; different numbers may map to the same folder and suffix, as 13 and
// 14 do.
constexpr std::array<BaseFolder, 23> kBaseFolders{{
    {1, UserFolder::audio, Below::nothing},
    {2, UserFolder::cache, Below::nothing},
    {3, UserFolder::config, Below::nothing},
    {4, UserFolder::data, Below::nothing},
    {5, UserFolder::local_data, Below::nothing},
    {6, UserFolder::document, Below::nothing},
    {7, UserFolder::download, Below::nothing},
    {8, UserFolder::picture, Below::nothing},
    {9, UserFolder::public_share, Below::nothing},
    {10, UserFolder::video, Below::nothing},
    {11, UserFolder::resource, Below::nothing},
    {12, UserFolder::temp, Below::nothing},
    {13, UserFolder::config, Below::identifier},
    {14, UserFolder::config, Below::identifier},
    {15, UserFolder::local_data, Below::identifier},
    {16, UserFolder::local_data, Below::identifier},
    {17, UserFolder::local_data, Below::identifier_logs},
    {18, UserFolder::desktop, Below::nothing},
    {19, UserFolder::executable, Below::nothing},
    {20, UserFolder::font, Below::nothing},
    {21, UserFolder::home, Below::nothing},
    {22, UserFolder::runtime, Below::nothing},
    {23, UserFolder::template_folder, Below::nothing},
}};

// True for a relative path that cannot climb out of the folder it is put in.
bool stays_inside(std::string_view path) {
  // Absolute paths are refused outright; a relative one is refused when its normalized form is
  // ".." or starts with "../", so it would lead above the folder.
  return !is_absolute_path(path) && normalize_path(path) != ".." && !normalize_path(path).starts_with("../");
}

// Holds folders_ by reference, so the UserFolders given to make_path_module must outlive the
// module.
class PathModule final : public Module {
 public:
  PathModule(const UserFolders& folders, std::string identifier)
      : folders_(folders), identifier_(std::move(identifier)) {}

  [[nodiscard]] std::string_view name() const override { return "path"; }
  // The table pairs each command name with its member function; run_command gets it together with
  // the call.
  std::optional<CommandResult> handle(const Invocation& call) override {
    static constexpr std::array<CommandEntry<PathModule>, 8> kCommands{{
        {"resolve_directory", &PathModule::resolve_directory},
        {"resolve", &PathModule::resolve},
        {"normalize", &PathModule::normalize},
        {"join", &PathModule::join},
        {"dirname", &PathModule::dirname},
        {"extname", &PathModule::extname},
        {"basename", &PathModule::basename},
        {"is_absolute", &PathModule::is_absolute},
    }};
    return run_command<PathModule>(*this, kCommands, call);
  }

 private:
  // {directory: number, path?: relative path inside it}
  CommandResult resolve_directory(const Invocation& call) {
    // Both arguments are checked before the number is looked up, so a bad path is reported even
    // for an unknown number.
    const CommandArgs args(call);
    auto number = args.u32("directory");
    if (!number) return number.error();
    auto below = args.optional_string("path");
    if (!below) return below.error();
    if (below.value() && !stays_inside(*below.value())) {
      return args.invalid("path", "must be a relative path that stays inside the folder");
    }
    const auto* base = std::ranges::find(kBaseFolders, number.value(), &BaseFolder::number);
    if (base == kBaseFolders.end()) return args.invalid("directory", "is no base folder number");
    const auto folder = folders_.find(base->folder);
    // A known number whose folder this system lacks is an error, not an empty path.
    if (!folder) return Error{"base folder " + std::to_string(number.value()) + " does not exist on this system"};

    // Example: {directory: 17, path: "a.txt"} joins the local data folder, the identifier, "logs"
    // and "a.txt"; number 4 with no path gives the data folder alone.
    std::vector<std::string> parts{*folder};
    if (base->below != Below::nothing) parts.push_back(identifier_);
    if (base->below == Below::identifier_logs) parts.emplace_back("logs");
    if (below.value()) parts.push_back(*below.value());
    return Json(join_paths(parts));
  }

  // {paths: [...]} against the current working folder.
  CommandResult resolve(const Invocation& call) {
    auto paths = CommandArgs(call).strings("paths");
    if (!paths) return paths.error();
    std::error_code failure;
    const auto current = std::filesystem::current_path(failure);
    // The failure's message is passed on to the page.
    if (failure) return Error{"the current folder is unknown: " + failure.message()};
    // The current folder goes first, so the given paths are joined onto it.
    paths.value().insert(paths.value().begin(), current.string());
    return Json(join_paths(paths.value()));
  }

  CommandResult normalize(const Invocation& call) {
    auto path = CommandArgs(call).string("path");
    if (!path) return path.error();
    return Json(normalize_path(path.value()));
  }

  CommandResult join(const Invocation& call) {
    auto paths = CommandArgs(call).strings("paths");
    if (!paths) return paths.error();
    return Json(join_paths(paths.value()));
  }

  // from_path reads {path} and reports an error when path_dir_name finds nothing.
  CommandResult dirname(const Invocation& call) {
    return from_path(
        call, [](std::string_view path) { return path_dir_name(path); }, "has no parent folder");
  }

  CommandResult extname(const Invocation& call) {
    return from_path(
        call, [](std::string_view path) { return path_extension(path); }, "has no extension");
  }

  // {path, ext?}: the last component, without `ext` when it ends in it.
  CommandResult basename(const Invocation& call) {
    // ext is read before path, so an error in ext is reported first.
    auto suffix = CommandArgs(call).optional_string("ext");
    if (!suffix) return suffix.error();
    // A missing ext becomes "", which path_base_name receives as it is.
    const std::string ext = suffix.value().value_or("");
    // The lambda holds ext by reference; from_path calls it at once, while ext still exists.
    return from_path(
        call, [&ext](std::string_view path) { return path_base_name(path, ext); }, "has no file name");
  }

  CommandResult is_absolute(const Invocation& call) {
    auto path = CommandArgs(call).string("path");
    if (!path) return path.error();
    return Json(is_absolute_path(path.value()));
  }

  // The part of {path} that `take` finds, or an error that the path `lacks`.
  template <class Take>
  static CommandResult from_path(const Invocation& call, Take take, std::string_view lacks) {
    // take returns an optional-like result; when it is empty, the error names the path and what it
    // lacks, e.g. path "x" has no extension.
    const CommandArgs args(call);
    auto path = args.string("path");
    if (!path) return path.error();
    auto part = take(path.value());
    if (!part) return Error{"path \"" + path.value() + "\" " + std::string(lacks)};
    return Json(std::move(*part));
  }

  const UserFolders& folders_;
  // Copied in, so the caller's string need not outlive the module.
  std::string identifier_;
};

}  // namespace

// folders is kept by reference inside the module, so it must outlive the returned pointer.
std::unique_ptr<Module> make_path_module(const UserFolders& folders, std::string identifier) {
  return std::make_unique<PathModule>(folders, std::move(identifier));
}

}  // namespace shell
