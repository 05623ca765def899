// The context thread on POSIX systems: explicit stack size, a name that shows
// in debuggers and /proc, and the result moved out after the join.
#include <pthread.h>

#include <cstring>
#include <string>

#include "context_builder.hpp"
#include "context_thread.hpp"
#include "fatal.hpp"

namespace larchmoss {
namespace {

// Shared between the starting thread and the context thread; the starting thread reads it only
// after the join, and outcome stays empty when the builder fails.
struct ThreadState {
  std::optional<shell::AssetStore> assets;
  ContextOutcome outcome;
};

// The name "gen-app-context" has 15 characters, which fits the 16-byte thread-name buffer with its
// terminator. A failure is reported here because the caller only sees an empty outcome.
void* context_thread_main(void* argument) {
  auto* state = static_cast<ThreadState*>(argument);
  pthread_setname_np(pthread_self(), std::string(kContextThreadName).c_str());
  auto context = build_context(std::move(*state->assets));
  // The moved-from asset store is released here, on the context thread, before the outcome is
  // stored.
  state->assets.reset();
  if (context) {
    state->outcome = std::move(context).value();
  } else {
    report_failure(kContextThreadName, context.error().message);
  }
  return nullptr;
}

// pthread functions return their error code instead of setting errno, so the code itself is turned
// into text, for example "<strerror text> (os error 11)" for code 11.
std::string os_error(int code) { return std::string(std::strerror(code)) + " (os error " + std::to_string(code) + ")"; }

}  // namespace

shell::Result<ContextOutcome> build_context_on_thread(shell::AssetStore assets) {
  ThreadState state{.assets = std::move(assets), .outcome = std::nullopt};
  pthread_attr_t attributes;
  int code = pthread_attr_init(&attributes);
  // Each step runs only while the previous one returned 0, so code holds the error of the first
  // step that failed.
  if (code == 0) code = pthread_attr_setstacksize(&attributes, kContextThreadStackSize);
  pthread_t thread{};
  if (code == 0) code = pthread_create(&thread, &attributes, context_thread_main, &state);
  pthread_attr_destroy(&attributes);
  if (code != 0) return shell::Error{"unable to create thread with 8MiB stack: " + os_error(code)};
  code = pthread_join(thread, nullptr);
  if (code != 0) return shell::Error{"unable to wait for the context thread: " + os_error(code)};
  // The context thread has finished writing state by now, so its outcome can be moved out.
  return std::move(state.outcome);
}

}  // namespace larchmoss
