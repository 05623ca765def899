// Judging a call must not allocate: this program counts every allocation made
// through the global operator new and checks none happens while a call of each
// kind is judged and its entries are walked.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "config/permission_table.hpp"
#include "shell/core/judge.hpp"

namespace {
// Relaxed order suffices because only the running total is compared, never ordered against other
// memory.
std::atomic<std::size_t> g_allocations{0};
}  // namespace

// Replaces the global operator new so every plain allocation is counted; a zero size is raised to
// one byte so malloc still hands back a distinct block.
void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}

void* operator new(std::size_t size, std::align_val_t alignment) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  const auto align = static_cast<std::size_t>(alignment);
  // aligned_alloc requires the size to be a multiple of the alignment, so it is rounded up: size
  // 40 with alignment 32 becomes 64.
  if (void* memory = std::aligned_alloc(align, (size + align - 1) / align * align)) return memory;
  throw std::bad_alloc();
}

// The replacements above take memory from malloc, so free is the right
// release, whatever the compiler infers after inlining them into callers.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* memory) noexcept { std::free(memory); }
// The sized and aligned forms are replaced too, so every release of the memory above goes to free.
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
#pragma GCC diagnostic pop

namespace shell {
namespace {

// The string lives outside the lambda, so its buffer persists until the test explicitly releases
// it.
std::string g_sink;

template <class Work>
std::size_t allocations_during(Work&& work) {
  // The difference counts allocations made on any thread between the two loads, not only those of
  // the work.
  const std::size_t before = g_allocations.load();
  work();
  return g_allocations.load() - before;
}

// Proves the replacement is in effect; without it, the zero counts below would hold without
// showing anything. Two hundred characters exceed any common small-string buffer, so a heap block
// is needed.
TEST(JudgeAllocation, CounterSeesAnAllocation) {
  EXPECT_GE(allocations_during([] { g_sink.assign(200, 'x'); }), 1u);
  // Releases the buffer so the global string holds no heap memory afterwards.
  g_sink.clear();
  g_sink.shrink_to_fit();
}

struct Case {
  const char* name;
  CommandCall call;
  Verdict verdict;
};

class JudgeAllocation : public ::testing::TestWithParam<Case> {};

TEST_P(JudgeAllocation, JudgingOneCallAllocatesNothing) {
  // The static judge is built on first use, before the counted lambda, so allocations made while
  // resolving the table are not counted.
  static const PermissionJudge judge(larchmoss::config::permission_table().value().resolved);
  const Case& c = GetParam();
  Verdict verdict = Verdict::unjudged;
  std::size_t applying = 0;
  const std::size_t allocations = allocations_during([&] {
    const Judgement judgement = judge.judge(c.call);
    verdict = judgement.verdict();
    // Walking the entries is counted too, so reading the judgement's result must not allocate
    // either.
    for (const GrantEntry& entry : judgement.entries()) applying += entry.windows.size();
  });
  EXPECT_EQ(allocations, 0u);
  EXPECT_EQ(verdict, c.verdict);
  // An allowed call carries entries with one window pattern in total; every other verdict carries
  // none.
  EXPECT_EQ(applying, c.verdict == Verdict::allowed ? 1u : 0u);
}

// The last argument turns each case's name into the test name.
INSTANTIATE_TEST_SUITE_P(
    Cases, JudgeAllocation,
    ::testing::Values(
        Case{"allowed", {"plugin:window|start_dragging", "main", "main", CallOrigin::local()}, Verdict::allowed},
        Case{"refused_remote",
             {"plugin:window|start_dragging", "main", "main", CallOrigin::remote("https://vault.larchmoss.com/")},
             Verdict::refused},
        Case{"refused_unknown_key",
             {"plugin:window|no_such_command", "main", "main", CallOrigin::local()},
             Verdict::refused},
        Case{"unjudged", {"version", "main", "main", CallOrigin::local()}, Verdict::unjudged}),
    [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace shell
