// Time to judge one bridge call against the program's own table: a granted
// call, a call refused for its remote origin, and a key no module has.
#include <benchmark/benchmark.h>

#include "config/permission_table.hpp"
#include "shell/core/judge.hpp"

namespace {

const shell::PermissionJudge& program_judge() {
  static const shell::PermissionJudge judge(larchmoss::config::permission_table().value().resolved);
  return judge;
}

void judge_call(benchmark::State& state, shell::CommandCall call) {
  const shell::PermissionJudge& judge = program_judge();
  for (auto _ : state) {
    shell::Judgement judgement = judge.judge(call);
    benchmark::DoNotOptimize(judgement);
  }
}

BENCHMARK_CAPTURE(judge_call, granted,
                  shell::CommandCall{"plugin:window|start_dragging", "main", "main", shell::CallOrigin::local()});
BENCHMARK_CAPTURE(judge_call, refused_remote,
                  shell::CommandCall{"plugin:window|start_dragging", "main", "main",
                                     shell::CallOrigin::remote("https://vault.larchmoss.com/")});
BENCHMARK_CAPTURE(judge_call, unknown_key,
                  shell::CommandCall{"plugin:window|no_such_command", "main", "main", shell::CallOrigin::local()});

}  // namespace
