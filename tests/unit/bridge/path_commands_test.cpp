// The `path` module: base folders by number, and the arithmetic commands.
#include "shell/core/path_commands.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "bridge_fixture.hpp"

namespace bridge_test {
namespace {

class PathCommands : public BridgeFixture {
 protected:
  // Asks resolve_directory for a base folder by its number alone, with no path appended.
  Json directory(std::uint32_t number) {
    return value_of("plugin:path|resolve_directory", Json::object({{"directory", number}}));
  }
  // The identifier the application's own folders are named after.
  const std::string id = std::string(larchmoss::config::kIdentifier);
};

// The expected paths rest on the fixture's folders, with config under /home/u/.config and local
// data under /home/u/.local/share. Numbers 13 and 14 both give the config folder plus the
// identifier, 15 and 16 the local data folder plus the identifier, and 17 adds logs beneath that.
TEST_F(PathCommands, FormsTheApplicationsFoldersFromTheIdentifier) {
  EXPECT_EQ(directory(5), Json("/home/u/.local/share"));  // LocalData: the local folder itself
  EXPECT_EQ(directory(13), Json("/home/u/.config/" + id));
  EXPECT_EQ(directory(14), Json("/home/u/.config/" + id));
  EXPECT_EQ(directory(15), Json("/home/u/.local/share/" + id));
  EXPECT_EQ(directory(16), Json("/home/u/.local/share/" + id));
  EXPECT_EQ(directory(17), Json("/home/u/.local/share/" + id + "/logs"));
}

// Numbers 13 to 17 are absent here because they are formed from the identifier, as above. Each
// folder is entered into the fake just before it is asked for, so the command must look the folder
// up on every call.
TEST_F(PathCommands, NumbersTheUsersFoldersAsThePageDoes) {
  const std::pair<std::uint32_t, UserFolder> numbering[] = {
      {1, UserFolder::audio},    {2, UserFolder::cache},       {3, UserFolder::config},
      {4, UserFolder::data},     {5, UserFolder::local_data},  {6, UserFolder::document},
      {7, UserFolder::download}, {8, UserFolder::picture},     {9, UserFolder::public_share},
      {10, UserFolder::video},   {11, UserFolder::resource},   {12, UserFolder::temp},
      {18, UserFolder::desktop}, {19, UserFolder::executable}, {20, UserFolder::font},
      {21, UserFolder::home},    {22, UserFolder::runtime},    {23, UserFolder::template_folder},
  };
  for (const auto& [number, folder] : numbering) {
    folders.folders[folder] = "/folder/" + std::to_string(number);
    EXPECT_EQ(directory(number), Json("/folder/" + std::to_string(number))) << number;
  }
}

// A relative path is normalized before it is appended, dropping the . segment; a null path counts
// as none, so 21 gives the home folder itself.
TEST_F(PathCommands, AppendsARelativePathInsideTheFolder) {
  EXPECT_EQ(value_of("plugin:path|resolve_directory", Json::object({{"directory", 16}, {"path", "img/./a.png"}})),
            Json("/home/u/.local/share/" + id + "/img/a.png"));
  EXPECT_EQ(value_of("plugin:path|resolve_directory", Json::object({{"directory", 21}, {"path", nullptr}})),
            Json("/home/u"));
}

TEST_F(PathCommands, RefusesWhatNamesNoFolder) {
  const struct {
    Json args;
    const char* message;
  } cases[] = {
      {Json::object({{"directory", 0}}), "command resolve_directory: argument `directory` is no base folder number"},
      {Json::object({{"directory", 24}}), "command resolve_directory: argument `directory` is no base folder number"},
      {Json::object({{"directory", -1}}),
       "command resolve_directory: argument `directory` must be a whole number from 0 to 4294967295"},
      {Json::object({{"directory", 1.5}}),
       "command resolve_directory: argument `directory` must be a whole number from 0 to 4294967295"},
      {Json::object({{"directory", "5"}}),
       "command resolve_directory: argument `directory` must be a whole number from 0 to 4294967295"},
      {Json::object({}), "command resolve_directory: argument `directory` is missing"},
      {Json::object({{"directory", 6}}), "base folder 6 does not exist on this system"},
      {Json::object({{"directory", 15}, {"path", "/etc/passwd"}}),
       "command resolve_directory: argument `path` must be a relative path that stays inside the folder"},
      {Json::object({{"directory", 15}, {"path", "a/../../x"}}),
       "command resolve_directory: argument `path` must be a relative path that stays inside the folder"},
      {Json::object({{"directory", 15}, {"path", ".."}}),
       "command resolve_directory: argument `path` must be a relative path that stays inside the folder"},
  };
  // 0 and 24 are whole numbers outside the numbering 1 to 23 and get a different message from -1,
  // 1.5 and "5", which fail the range and type check first. The fixture's folders have no entry
  // for 6, so it is reported missing. A path is refused when absolute or when its .. segments
  // climb above the folder, even after first going down as in a/../../x.
  for (const auto& c : cases) EXPECT_EQ(error_of("plugin:path|resolve_directory", c.args), c.message);
}

// extname gives the extension without its dot, and basename with ext removes that suffix from the
// name. normalize collapses the double slash, applies .. and drops the trailing slash; join
// normalizes too, so /a, b and ../c give /a/c.
TEST_F(PathCommands, DoesPathArithmetic) {
  const struct {
    const char* command;
    Json args;
    Json answer;
  } cases[] = {
      {"basename", Json::object({{"path", "/home/u/note.md"}}), "note.md"},
      {"basename", Json::object({{"path", "/home/u/note.md"}, {"ext", ".md"}}), "note"},
      {"dirname", Json::object({{"path", "/home/u/note.md"}}), "/home/u"},
      {"extname", Json::object({{"path", "/home/u/note.md"}}), "md"},
      {"is_absolute", Json::object({{"path", "/home"}}), true},
      {"is_absolute", Json::object({{"path", "home"}}), false},
      {"normalize", Json::object({{"path", "/a//b/../c/"}}), "/a/c"},
      {"join", Json::object({{"paths", JsonArray{"/a", "b", "../c"}}}), "/a/c"},
      {"resolve", Json::object({{"paths", JsonArray{"/x", "y"}}}), "/x/y"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(value_of("plugin:path|" + std::string(c.command), c.args), c.answer) << c.command;
  }
}

// Relative parts are resolved against the process's current folder, and an empty list yields that
// folder itself.
TEST_F(PathCommands, ResolvesAgainstTheCurrentFolder) {
  const std::string here = std::filesystem::current_path().string();
  EXPECT_EQ(value_of("plugin:path|resolve", Json::object({{"paths", JsonArray{"a", "./b"}}})), Json(here + "/a/b"));
  EXPECT_EQ(value_of("plugin:path|resolve", Json::object({{"paths", JsonArray{}}})), Json(here));
}

// The root has neither a file name nor a parent, a name that begins with a dot has no extension,
// and a single non-string element makes the whole paths list invalid.
TEST_F(PathCommands, SaysWhatAPathLacks) {
  EXPECT_EQ(error_of("plugin:path|basename", Json::object({{"path", "/"}})), "path \"/\" has no file name");
  EXPECT_EQ(error_of("plugin:path|dirname", Json::object({{"path", "/"}})), "path \"/\" has no parent folder");
  EXPECT_EQ(error_of("plugin:path|extname", Json::object({{"path", "/a/.profile"}})),
            "path \"/a/.profile\" has no extension");
  EXPECT_EQ(error_of("plugin:path|join", Json::object({{"paths", JsonArray{"a", 1}}})),
            "command join: argument `paths` must be a list of strings");
}

}  // namespace
}  // namespace bridge_test
