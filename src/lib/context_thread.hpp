// Runs the context builder on a thread of its own with an 8 MiB stack, so the
// generated code never runs on the main thread's smaller stack.
#pragma once

#include <cstddef>
#include <string_view>

#include "shell/core/context.hpp"
#include "shell/core/result.hpp"

namespace larchmoss {

inline constexpr std::size_t kContextThreadStackSize = 8'388'608;
inline constexpr std::string_view kContextThreadName = "gen-app-context";

// What the wait gives back: the finished context, or nothing when the builder
// failed (the thread has then reported the failure itself).
using ContextOutcome = std::optional<shell::AppContext>;

// Starts the thread, waits for it without a time limit and takes its result.
// The error is set when the thread cannot be created or waited for.
shell::Result<ContextOutcome> build_context_on_thread(shell::AssetStore assets);

}  // namespace larchmoss
