// Owning pointer for GObject references: drops the reference when it goes out
// of scope, so early returns on failure paths leak nothing.
#pragma once

#include <glib-object.h>

#include <memory>

namespace shell::gtk {

struct GObjectUnref {
  void operator()(gpointer object) const { g_object_unref(object); }
};

template <class T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

}  // namespace shell::gtk
