// gdk-pixbuf gives PNG pixels unpremultiplied, but may pad its rows; the
// padding is dropped here so results compare byte for byte.
#include "tests/unit/icons/pixbuf_png.hpp"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <memory>
#include <string>

namespace larchmoss::icons::test {
namespace {

// These deleters let unique_ptr release the loader and the error on every return path.
struct GObjectUnref {
  void operator()(void* object) const { g_object_unref(object); }
};
struct GErrorFree {
  void operator()(GError* error) const { g_error_free(error); }
};

}  // namespace

shell::Result<shell::RgbaImage> decode_with_pixbuf(std::span<const std::uint8_t> png) {
  std::unique_ptr<GdkPixbufLoader, GObjectUnref> loader(gdk_pixbuf_loader_new_with_type("png", nullptr));
  if (!loader) {
    return shell::Error{"gdk-pixbuf has no PNG loader"};
  }
  GError* raw_error = nullptr;
  // Close runs only if the write succeeded. Either call may set raw_error, which error then owns
  // and frees.
  const bool loaded = gdk_pixbuf_loader_write(loader.get(), png.data(), png.size(), &raw_error) &&
                      gdk_pixbuf_loader_close(loader.get(), &raw_error);
  std::unique_ptr<GError, GErrorFree> error(raw_error);
  if (!loaded) {
    return shell::Error{std::string("gdk-pixbuf: ") + (error ? error->message : "failed")};
  }

  GdkPixbuf* pixbuf = gdk_pixbuf_loader_get_pixbuf(loader.get());  // owned by the loader
  // Anything but 8-bit samples in four channels with alpha is refused, so every pixel copied below
  // is four bytes.
  if (pixbuf == nullptr || gdk_pixbuf_get_n_channels(pixbuf) != 4 || !gdk_pixbuf_get_has_alpha(pixbuf) ||
      gdk_pixbuf_get_bits_per_sample(pixbuf) != 8) {
    return shell::Error{"gdk-pixbuf did not give 8-bit RGBA"};
  }
  shell::RgbaImage image{.pixels = {},
                         .width = static_cast<std::uint32_t>(gdk_pixbuf_get_width(pixbuf)),
                         .height = static_cast<std::uint32_t>(gdk_pixbuf_get_height(pixbuf))};
  const std::size_t row_bytes = std::size_t{image.width} * 4;
  // The row stride may be larger than width times four, and only the first row_bytes of each row
  // are copied. For a 32-pixel-wide image that is 128 bytes per row, whatever the stride.
  const std::size_t stride = static_cast<std::size_t>(gdk_pixbuf_get_rowstride(pixbuf));
  const guint8* rows = gdk_pixbuf_read_pixels(pixbuf);
  for (std::size_t y = 0; y < image.height; ++y) {
    // The pixels are copied out before returning, since the pixbuf goes away with the loader.
    image.pixels.insert(image.pixels.end(), rows + y * stride, rows + y * stride + row_bytes);
  }
  return image;
}

}  // namespace larchmoss::icons::test
