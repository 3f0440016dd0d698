// The pace of the counted waits at the default pass quantum (0.1 ms): a
// 3000-pass wait, the system wait's default length, is designed to last 0.3 s;
// and what one bare pass of the message loop costs.
#include <benchmark/benchmark.h>

#include <chrono>

#include "platform/app.h"

namespace {

void BM_Wait3000PassesAtTheDefaultQuantum(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  platform::SetPassQuantum(std::chrono::microseconds(100));
  double seconds = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    for (int pass = 0; pass < 3000; ++pass) platform::DoEvents();
    seconds += std::chrono::duration<double>(Clock::now() - start).count();
  }
  platform::SetPassQuantum(std::chrono::nanoseconds(0));
  state.counters["wait_s"] = seconds / static_cast<double>(state.iterations());
  state.counters["designed_s"] = 0.3;
}
BENCHMARK(BM_Wait3000PassesAtTheDefaultQuantum)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// Not inlined, so that a profiler can count the passes alone.
[[gnu::noinline]] void BarePasses(int passes) {
  for (int pass = 0; pass < passes; ++pass) platform::DoEvents();
}

// A bare pass at a quantum of 0, nothing pending: what the message loop
// itself costs at every pass of a counted wait.
void BM_BarePass(benchmark::State& state) {
  for (auto _ : state) BarePasses(1);
}
BENCHMARK(BM_BarePass)->Unit(benchmark::kNanosecond);
// 10000 passes, for counting instructions: valgrind --tool=callgrind
// --toggle-collect='*BarePasses*' pace_bench --benchmark_filter=BarePass/iterations
BENCHMARK(BM_BarePass)->Unit(benchmark::kNanosecond)->Iterations(10000);

}  // namespace
