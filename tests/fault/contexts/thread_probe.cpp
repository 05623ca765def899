// A context builder that tells which thread it runs on: the stack size the
// thread really has and its name, then fails so that no window is opened.
#include <pthread.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "src/lib/context_builder.hpp"

namespace larchmoss {

shell::Result<shell::AppContext> build_context(shell::AssetStore /*assets*/) {
  pthread_attr_t attributes;
  if (pthread_getattr_np(pthread_self(), &attributes) != 0) return shell::Error{"pthread_getattr_np failed"};
  void* stack = nullptr;
  std::size_t size = 0;
  pthread_attr_getstack(&attributes, &stack, &size);
  pthread_attr_destroy(&attributes);
  char name[16] = {};
  pthread_getname_np(pthread_self(), name, sizeof name);
  std::fprintf(stderr, "probe: stack=%zu name=%s initial=%d\n", size, name, gettid() == getpid() ? 1 : 0);
  return shell::Error{"probe finished"};
}

}  // namespace larchmoss
