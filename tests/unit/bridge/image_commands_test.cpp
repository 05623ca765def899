// The `image` and `resources` modules: images made, read back and released.
#include "shell/core/image_commands.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "bridge_fixture.hpp"

namespace bridge_test {
namespace {

class ImageCommands : public BridgeFixture {
 protected:
  // Runs a plugin:image command that must succeed and returns its value, the resource id of the
  // new image.
  Json rid_of(const char* command, Json args) {
    return value_of("plugin:image|" + std::string(command), std::move(args));
  }
  Json size_of(const Json& rid) { return value_of("plugin:image|size", Json::object({{"rid", rid}})); }
  // EXPECT rather than ASSERT because gtest's ASSERT macros only work in functions returning void;
  // on failure the empty Bytes makes the caller's comparison fail as well.
  Bytes pixels_of(const Json& rid) {
    auto pixels = call("plugin:image|rgba", Json::object({{"rid", rid}}));
    EXPECT_TRUE(pixels.ok());
    return pixels.ok() ? std::get<Bytes>(pixels.value()) : Bytes{};
  }
};

// One pixel wide and two high needs 1 × 2 × 4 = 8 bytes, exactly the buffer given.
TEST_F(ImageCommands, MakesImagesFromPixels) {
  const Json rid =
      rid_of("new", Json::object({{"rgba", JsonArray{1, 2, 3, 4, 5, 6, 7, 8}}, {"width", 1}, {"height", 2}}));
  EXPECT_EQ(size_of(rid), Json::object({{"width", 1}, {"height", 2}}));
  EXPECT_EQ(pixels_of(rid), (Bytes{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(ImageCommands, RefusesPixelsThatDoNotFit) {
  const struct {
    Json args;
    const char* message;
  } cases[] = {
      {Json::object({{"rgba", JsonArray{1, 2, 3, 4}}, {"width", 2}, {"height", 1}}),
       "icon pixel count does not match its width and height"},
      {Json::object({{"rgba", JsonArray{1, 2, 3}}, {"width", 1}, {"height", 1}}),
       "icon buffer length is not a multiple of 4"},
      {Json::object({{"rgba", JsonArray{}}, {"width", 0}, {"height", 0}}), "icon has a width or height of 0"},
      {Json::object({{"rgba", JsonArray{1, 2, 3, 256}}, {"width", 1}, {"height", 1}}),
       "command new: argument `rgba` must be a list of bytes"},
      {Json::object({{"rgba", JsonArray{1, 2, 3, 4}}, {"width", 1}}), "command new: argument `height` is missing"},
  };
  // Three bytes for a 1 by 1 image both miss the pixel count and are no multiple of 4, and the
  // expected message shows the multiple-of-4 check runs first. The value 256 does not fit in a
  // byte, and a missing height is reported by name.
  for (const auto& c : cases) EXPECT_EQ(error_of("plugin:image|new", c.args), c.message);
}

TEST_F(ImageCommands, DecodesBytesAndFiles) {
  // A header for the fake decoder describing a 1 by 1 image whose single pixel is 9, 8, 7, 6.
  const Bytes encoded{'I', 'M', 'G', 1, 1, 9, 8, 7, 6};
  const Json from_bytes = rid_of("from_bytes", Json::object({{"bytes", shell::bytes_as_json(encoded)}}));
  EXPECT_EQ(pixels_of(from_bytes), (Bytes{9, 8, 7, 6}));

  const auto file = std::filesystem::temp_directory_path() / "bridge_image_test.img";
  // The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
  // before from_path reads it.
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(encoded.data()), encoded.size());
  const Json from_path = rid_of("from_path", Json::object({{"path", file.string()}}));
  EXPECT_EQ(size_of(from_path), Json::object({{"width", 1}, {"height", 1}}));
  std::filesystem::remove(file);

  EXPECT_EQ(error_of("plugin:image|from_bytes", Json::object({{"bytes", JsonArray{1, 2}}})),
            "unrecognized image format");
  // The file was removed above, so the same path now names nothing; the root at the next line
  // exists but is a folder, and gets the same message.
  EXPECT_EQ(error_of("plugin:image|from_path", Json::object({{"path", file.string()}})),
            "no image file at " + file.string());
  EXPECT_EQ(error_of("plugin:image|from_path", Json::object({{"path", "/"}})), "no image file at /");
}

TEST_F(ImageCommands, ChecksWhatTheDecoderGives) {
  // The double takes the size from the data: 2 x 2 with one pixel is refused.
  const Bytes lying{'I', 'M', 'G', 2, 2, 1, 2, 3, 4};
  // Four pixel bytes make one pixel, while 2 by 2 needs sixteen bytes.
  EXPECT_EQ(error_of("plugin:image|from_bytes", Json::object({{"bytes", shell::bytes_as_json(lying)}})),
            "icon pixel count does not match its width and height");
}

TEST_F(ImageCommands, ReleasesResources) {
  const Json rid = rid_of("new", Json::object({{"rgba", JsonArray{1, 2, 3, 4}}, {"width", 1}, {"height", 1}}));
  // Closing yields null; afterwards the id is unknown to size and to a second close alike, and an
  // id never issued, 999, fails in the same words.
  EXPECT_EQ(value_of("plugin:resources|close", Json::object({{"rid", rid}})), Json());
  const std::string invalid = "resource id " + std::to_string(*rid.as_number()->integer) + " is invalid";
  EXPECT_EQ(error_of("plugin:image|size", Json::object({{"rid", rid}})), invalid);
  EXPECT_EQ(error_of("plugin:resources|close", Json::object({{"rid", rid}})), invalid);
  EXPECT_EQ(error_of("plugin:image|rgba", Json::object({{"rid", 999}})), "resource id 999 is invalid");
}

}  // namespace
}  // namespace bridge_test
