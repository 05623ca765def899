// gdk-pixbuf hands out straight (not premultiplied) pixels with a row stride
// that may carry padding, and with or without alpha; both are evened out here.
#include "shell/gtk/pixbuf_image_decoder.hpp"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <string>

#include "shell/gtk/gobject_ptr.hpp"

namespace shell::gtk {
namespace {

// All the encoded bytes go to the loader in one write; close finishes the decode. When write
// fails, close is not called. The GError's text is kept and the error is freed, with a fixed
// message when no GError was set.
Result<GObjectPtr<GdkPixbuf>> load(std::span<const std::uint8_t> encoded) {
  GObjectPtr<GdkPixbufLoader> loader(gdk_pixbuf_loader_new());
  GError* error = nullptr;
  if (!gdk_pixbuf_loader_write(loader.get(), encoded.data(), encoded.size(), &error) ||
      !gdk_pixbuf_loader_close(loader.get(), &error)) {
    std::string message = error == nullptr ? "the image could not be decoded" : error->message;
    if (error != nullptr) g_error_free(error);
    return Error{std::move(message)};
  }
  GdkPixbuf* pixbuf = gdk_pixbuf_loader_get_pixbuf(loader.get());
  if (pixbuf == nullptr) return Error{"the image could not be decoded"};
  // The pixbuf belongs to the loader, so a reference is taken before the loader goes out of scope.
  return GObjectPtr<GdkPixbuf>(GDK_PIXBUF(g_object_ref(pixbuf)));
}

}  // namespace

Result<RgbaImage> PixbufImageDecoder::decode(std::span<const std::uint8_t> encoded) const {
  auto loaded = load(encoded);
  if (!loaded) return loaded.error();
  GdkPixbuf* pixbuf = loaded.value().get();
  if (gdk_pixbuf_get_bits_per_sample(pixbuf) != 8 || gdk_pixbuf_get_colorspace(pixbuf) != GDK_COLORSPACE_RGB) {
    return Error{"the image is not 8-bit RGB"};
  }
  const auto width = static_cast<std::uint32_t>(gdk_pixbuf_get_width(pixbuf));
  const auto height = static_cast<std::uint32_t>(gdk_pixbuf_get_height(pixbuf));
  // The stride can exceed width × channels because of row padding: 3 pixels × 3 channels use 9
  // bytes, but the row may take 12.
  const auto stride = static_cast<std::size_t>(gdk_pixbuf_get_rowstride(pixbuf));
  const int channels = gdk_pixbuf_get_n_channels(pixbuf);
  const guint8* source = gdk_pixbuf_read_pixels(pixbuf);

  // The output is packed tightly, with no padding, at width × height × 4 bytes; the size is
  // computed in size_t.
  RgbaImage image{
      .pixels = std::vector<std::uint8_t>(std::size_t{width} * height * 4), .width = width, .height = height};
  std::uint8_t* out = image.pixels.data();
  for (std::uint32_t row = 0; row < height; ++row) {
    // Rows are reached by the stride and pixels by the channel count, so padding is never copied.
    const guint8* in = source + row * stride;
    for (std::uint32_t column = 0; column < width; ++column, in += channels, out += 4) {
      out[0] = in[0];
      out[1] = in[1];
      out[2] = in[2];
      // A pixbuf without alpha becomes fully opaque.
      out[3] = channels == 4 ? in[3] : 0xFF;
    }
  }
  return image;
}

}  // namespace shell::gtk
