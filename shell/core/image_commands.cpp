// Commands of the `image` module.
#include "shell/core/image_commands.hpp"

#include <array>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "shell/core/command_args.hpp"
#include "shell/core/command_table.hpp"
#include "shell/core/image_resource.hpp"

namespace shell {
namespace {

// The size is checked against kMaxImageFileBytes before any buffer is allocated, so a larger file
// is refused unread; a path that cannot be examined is reported as having no image file.
Result<Bytes> read_file(const std::string& path) {
  std::error_code failure;
  if (!std::filesystem::is_regular_file(path, failure)) return Error{"no image file at " + path};
  const auto size = std::filesystem::file_size(path, failure);
  if (failure) return Error{"cannot read image file " + path + ": " + failure.message()};
  if (size > kMaxImageFileBytes) {
    return Error{"image file " + path + " is larger than " + std::to_string(kMaxImageFileBytes) + " bytes"};
  }
  // The buffer is sized from the earlier file_size; if the file shrinks before the read, the short
  // read fails the stream and gives an error, and if it grows, only that many bytes are read.
  Bytes bytes(static_cast<std::size_t>(size));
  std::ifstream file(path, std::ios::binary);
  file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!file) return Error{"cannot read image file " + path};
  return bytes;
}

class ImageModule final : public Module {
 public:
  ImageModule(ResourceTable& resources, const ImageDecoder& decoder) : resources_(resources), decoder_(decoder) {}

  [[nodiscard]] std::string_view name() const override { return "image"; }
  std::optional<CommandResult> handle(const Invocation& call) override {
    // Page command names mapped to members; the page's "new" is served by make.
    static constexpr std::array<CommandEntry<ImageModule>, 5> kCommands{{
        {"new", &ImageModule::make},
        {"from_bytes", &ImageModule::from_bytes},
        {"from_path", &ImageModule::from_path},
        {"rgba", &ImageModule::rgba},
        {"size", &ImageModule::size},
    }};
    return run_command<ImageModule>(*this, kCommands, call);
  }

 private:
  // {rgba: bytes, width, height}
  CommandResult make(const Invocation& call) {
    const CommandArgs args(call);
    auto rgba = args.bytes("rgba");
    if (!rgba) return rgba.error();
    auto width = args.u32("width");
    if (!width) return width.error();
    auto height = args.u32("height");
    if (!height) return height.error();
    RgbaImage image{std::move(rgba).value(), width.value(), height.value()};
    // The assembled image goes through validate_rgba before filing, so a rejected one adds nothing
    // to the resource table.
    if (auto status = validate_rgba(image.view()); !status) return status.error();
    return add_image(resources_, std::move(image));
  }

  // {bytes}: an encoded image
  CommandResult from_bytes(const Invocation& call) {
    auto bytes = CommandArgs(call).bytes("bytes");
    if (!bytes) return bytes.error();
    return decoded(bytes.value());
  }

  // {path}: an encoded image file
  CommandResult from_path(const Invocation& call) {
    auto path = CommandArgs(call).string("path");
    if (!path) return path.error();
    auto bytes = read_file(path.value());
    if (!bytes) return bytes.error();
    return decoded(bytes.value());
  }

  // {rid} -> the pixels as raw bytes
  CommandResult rgba(const Invocation& call) {
    auto image = image_of(call);
    if (!image) return image.error();
    return Bytes(image.value()->image().pixels);
  }

  // {rid} -> {width, height}
  CommandResult size(const Invocation& call) {
    auto image = image_of(call);
    if (!image) return image.error();
    const RgbaImage& pixels = image.value()->image();
    // Width and height come from the stored image, not from any argument.
    return Json::object({{"width", pixels.width}, {"height", pixels.height}});
  }

  // Shared by from_bytes and from_path: a decoder error is passed back as is, and decoded pixels
  // get the same validate_rgba check as page-supplied ones before they are filed.
  CommandResult decoded(const Bytes& encoded) {
    auto image = decoder_.decode(encoded);
    if (!image) return image.error();
    if (auto status = validate_rgba(image.value().view()); !status) return status.error();
    return add_image(resources_, std::move(image).value());
  }

  // Shared by rgba and size; a missing or ill-typed rid fails before the table is consulted, and
  // the table's lookup result is returned unchanged.
  Result<std::shared_ptr<ImageResource>> image_of(const Invocation& call) {
    auto rid = CommandArgs(call).u32("rid");
    if (!rid) return rid.error();
    return resources_.get<ImageResource>(rid.value());
  }

  ResourceTable& resources_;
  const ImageDecoder& decoder_;
};

}  // namespace

// The module holds references to the resource table and the decoder, so both must outlive it.
std::unique_ptr<Module> make_image_module(ResourceTable& resources, const ImageDecoder& decoder) {
  return std::make_unique<ImageModule>(resources, decoder);
}

}  // namespace shell
