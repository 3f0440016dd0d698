// Games per second: a whole PlayKeno through the real windows with the
// status display off, the grid hidden and the results window skipped, and the
// bare draw and match without any window.
#include <benchmark/benchmark.h>

#include "app/program.h"
#include "engine/busy.h"
#include "engine/draw.h"
#include "engine/errors.h"
#include "engine/game.h"
#include "engine/game_state.h"
#include "engine/grid.h"
#include "engine/main_window.h"
#include "engine/matching.h"
#include "engine/pattern.h"
#include "engine/random_seed.h"
#include "engine/status.h"
#include "platform/app.h"

namespace {

using namespace keno;

void ResetEngine() {
  platform::ResetForTests();
  app::ResetProgramState();
}

void BM_PlayKenoQuiet(benchmark::State& state) {
  ResetEngine();
  platform::Dispatch([] {
    Keno().show();
    SetSystemStatus(kFalse);
    HideWinningGrid();
    // A running simulation timer skips the results window; its ticks during
    // a game are turned away.
    KenoControl("tmrSimulation").setEnabled(true);
    QuickPick();
  });
  for (auto _ : state) platform::Dispatch(PlayKeno);
  state.counters["games/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  platform::ResetForTests();
}
BENCHMARK(BM_PlayKenoQuiet)->Unit(benchmark::kMicrosecond);

// The draw with its neighbour rule, the sort, matching, percentage, prize
// rules and counts: the game's arithmetic alone.
void BM_DrawAndMatch(benchmark::State& state) {
  ResetEngine();
  InitializeWinningNumbers();
  InitializeNumberFrequencies();
  InitializeNumberGroups();
  NumberOfSpots = 7;
  InitializePlayerNumbers();
  const Int16 players[] = {3, 17, 22, 41, 58, 66, 79};
  for (int i = 1; i <= 7; ++i) PlayerNumbers(i) = players[i - 1];
  InitializeMatchedNumbers();
  for (auto _ : state) {
    ResetWinningAvailability();
    InitializeNumberGroups();
    DrawWinningNumbers(nullptr);
    MatchPlayerNumbers(nullptr, nullptr);
    ComputeMatchPercent();
    ApplyPrizeRules();
    CountOutcome();
    benchmark::DoNotOptimize(MatchPercent);
  }
  state.counters["games/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DrawAndMatch)->Unit(benchmark::kMicrosecond);

}  // namespace
