// Window icons: the image is checked first, then wrapped without copying.
#include "shell/gtk/window_icon.hpp"

#include <limits>

namespace shell::gtk {

Result<GObjectPtr<GdkPixbuf>> pixbuf_from_rgba(const RgbaImageView& image) {
  if (auto valid = validate_rgba(image); !valid) return valid.error();
  constexpr auto kIntMax = static_cast<std::uint64_t>(std::numeric_limits<int>::max());
  // The row stride, width × 4, and the height are both handed to gdk-pixbuf as int. They are
  // checked in 64-bit arithmetic, so a width of 600,000,000 (stride 2.4e9) is rejected rather than
  // wrapping.
  if (std::uint64_t{image.width} * 4 > kIntMax || image.height > kIntMax) {
    return Error{"icon is too large"};
  }
  const int width = static_cast<int>(image.width);
  const int height = static_cast<int>(image.height);
  GBytes* bytes = g_bytes_new_static(image.pixels.data(), image.pixels.size());
  GdkPixbuf* pixbuf = gdk_pixbuf_new_from_bytes(bytes, GDK_COLORSPACE_RGB, TRUE, 8, width, height, width * 4);
  // The pixbuf holds its own reference to the bytes, so the local one is released.
  g_bytes_unref(bytes);
  if (pixbuf == nullptr) return Error{"icon could not be turned into a pixbuf"};
  return GObjectPtr<GdkPixbuf>(pixbuf);
}

}  // namespace shell::gtk
