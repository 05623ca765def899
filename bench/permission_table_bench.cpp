// Time to build the page permission table (manifests plus the table resolved
// from the main window's grant), a part of building the application context.
#include <benchmark/benchmark.h>

#include <utility>

#include "config/permission_table.hpp"

namespace {

void build_permission_table(benchmark::State& state) {
  for (auto _ : state) {
    auto table = larchmoss::config::permission_table();
    benchmark::DoNotOptimize(table);
    // Start-up never frees the table, so neither does the timed part.
    state.PauseTiming();
    { const auto discarded = std::move(table); }
    state.ResumeTiming();
  }
}
BENCHMARK(build_permission_table)->Unit(benchmark::kMicrosecond);

}  // namespace
