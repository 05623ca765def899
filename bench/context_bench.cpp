// Time to build the whole application context, as the context thread does at
// start-up: configuration record, package information, permission table and
// the references to the icon and the page API scripts.
#include <benchmark/benchmark.h>

#include <utility>

#include "src/lib/context_builder.hpp"
#include "src/lib/embedded_assets.hpp"

namespace {

void build_application_context(benchmark::State& state) {
  for (auto _ : state) {
    auto context = larchmoss::build_context(larchmoss::embedded_assets());
    if (!context) state.SkipWithError(context.error().message.c_str());
    benchmark::DoNotOptimize(context);
    // Start-up hands the context to the shell and never frees it.
    state.PauseTiming();
    { const auto discarded = std::move(context); }
    state.ResumeTiming();
  }
}
BENCHMARK(build_application_context)->Unit(benchmark::kMicrosecond);

}  // namespace
