// The pace of the counted waits at the default pass quantum (0.1 ms): a
// 3000-pass wait, the system wait's default length, is designed to last 0.3 s.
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

}  // namespace
