// Games per second: a whole PlayKeno through the real windows with the
// status display off, the grid hidden and the results window skipped, and the
// bare draw and match without any window; then the two side by side with
// their ratio (the passes a game makes after every comparison set its floor).
#include <benchmark/benchmark.h>

#include <chrono>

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
#include "engine/quick_pick.h"
#include "engine/random_seed.h"
#include "engine/status.h"
#include "platform/app.h"

namespace {

using namespace keno;

void ResetEngine() {
  platform::ResetForTests();
  app::ResetProgramState();
}

void StartQuietGames() {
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
}

// The same with the status display on and every wait one pass long: what a
// game costs in texts, status line writes and the busy state.
void StartShownGames() {
  StartQuietGames();
  platform::Dispatch([] { SetSystemStatus(kTrue); });
}

// Not inlined, so that a profiler can count this alone.
[[gnu::noinline]] void PlayShownGame() {
  SystemDelayInterval = 1;
  DefaultDelayInterval = 1;
  platform::Dispatch(PlayKeno);
}

void StartBareGames() {
  ResetEngine();
  InitializeWinningNumbers();
  InitializeNumberFrequencies();
  InitializeNumberGroups();
  NumberOfSpots = 7;
  InitializePlayerNumbers();
  const Int16 players[] = {3, 17, 22, 41, 58, 66, 79};
  for (int i = 1; i <= 7; ++i) PlayerNumbers(i) = players[i - 1];
  InitializeMatchedNumbers();
}

void BareGame() {
  ResetWinningAvailability();
  InitializeNumberGroups();
  DrawWinningNumbers(nullptr);
  MatchPlayerNumbers(nullptr, nullptr);
  ComputeMatchPercent();
  ApplyPrizeRules();
  CountOutcome();
  benchmark::DoNotOptimize(MatchPercent);
}

void BM_PlayKenoQuiet(benchmark::State& state) {
  StartQuietGames();
  for (auto _ : state) platform::Dispatch(PlayKeno);
  state.counters["games/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  platform::ResetForTests();
}
BENCHMARK(BM_PlayKenoQuiet)->Unit(benchmark::kMicrosecond);

void BM_PlayKenoStatusOn(benchmark::State& state) {
  StartShownGames();
  for (auto _ : state) PlayShownGame();
  state.counters["games/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  platform::ResetForTests();
}
BENCHMARK(BM_PlayKenoStatusOn)->Unit(benchmark::kMicrosecond);
// 20 games, for counting instructions: valgrind --tool=callgrind
// --toggle-collect='*PlayShownGame*' game_bench --benchmark_filter=StatusOn/iterations
BENCHMARK(BM_PlayKenoStatusOn)->Unit(benchmark::kMicrosecond)->Iterations(20);

// The draw with its neighbour rule, the sort, matching, percentage, prize
// rules and counts: the game's arithmetic alone.
void BM_DrawAndMatch(benchmark::State& state) {
  StartBareGames();
  for (auto _ : state) BareGame();
  state.counters["games/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DrawAndMatch)->Unit(benchmark::kMicrosecond);

// A status-off game through the windows over the bare draw and match.
void BM_GameOverBare(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  constexpr int kGames = 2000, kBare = 100000;
  double game = 0, bare = 0;
  for (auto _ : state) {
    StartQuietGames();
    auto start = Clock::now();
    for (int i = 0; i < kGames; ++i) platform::Dispatch(PlayKeno);
    game = std::chrono::duration<double, std::micro>(Clock::now() - start).count() / kGames;
    platform::ResetForTests();
    StartBareGames();
    start = Clock::now();
    for (int i = 0; i < kBare; ++i) BareGame();
    bare = std::chrono::duration<double, std::micro>(Clock::now() - start).count() / kBare;
  }
  state.counters["game_us"] = game;
  state.counters["bare_us"] = bare;
  state.counters["ratio"] = game / bare;
}
BENCHMARK(BM_GameOverBare)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
