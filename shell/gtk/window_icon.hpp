// Turns a straight-RGBA image into the pixbuf GTK wants for a window icon.
#pragma once

#include <gdk-pixbuf/gdk-pixbuf.h>

#include "shell/core/result.hpp"
#include "shell/core/rgba_image.hpp"
#include "shell/gtk/gobject_ptr.hpp"

namespace shell::gtk {

// Fails when the image does not pass validate_rgba. The pixbuf borrows the
// pixels, which are constant data that outlive every window.
Result<GObjectPtr<GdkPixbuf>> pixbuf_from_rgba(const RgbaImageView& image);

}  // namespace shell::gtk
