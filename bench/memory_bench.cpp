// Resident memory over a long session of status-off games through the real
// windows: after 100 and after 10,000 games it should be the same within 1 MB.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>

#include "app/program.h"
#include "engine/game.h"
#include "engine/grid.h"
#include "engine/main_window.h"
#include "engine/quick_pick.h"
#include "engine/status.h"
#include "platform/app.h"

namespace {

double ResidentMegabytes() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void BM_ResidentMemoryOverLongSession(benchmark::State& state) {
  using namespace keno;
  double after100 = 0, after10000 = 0;
  for (auto _ : state) {
    platform::ResetForTests();
    app::ResetProgramState();
    platform::Dispatch([] {
      Keno().show();
      SetSystemStatus(kFalse);
      HideWinningGrid();
      KenoControl("tmrSimulation").setEnabled(true);  // skips the results window
      QuickPick();
    });
    for (int game = 1; game <= 10000; ++game) {
      platform::Dispatch(PlayKeno);
      platform::DoEvents();  // the message loop runs between games, as it does for the player
      if (game == 100) after100 = ResidentMegabytes();
    }
    after10000 = ResidentMegabytes();
  }
  platform::ResetForTests();
  state.counters["rss_100_MB"] = after100;
  state.counters["rss_10000_MB"] = after10000;
  state.counters["growth_MB"] = after10000 - after100;
}
BENCHMARK(BM_ResidentMemoryOverLongSession)->Unit(benchmark::kSecond)->Iterations(1);

// The same with the status display on, every wait one pass long: each game
// paints the window green or red and back.
void BM_ResidentMemoryStatusOn(benchmark::State& state) {
  using namespace keno;
  double after100 = 0, after500 = 0, after2000 = 0;
  for (auto _ : state) {
    platform::ResetForTests();
    app::ResetProgramState();
    platform::Dispatch([] {
      Keno().show();
      HideWinningGrid();
      KenoControl("tmrSimulation").setEnabled(true);
      QuickPick();
    });
    for (int game = 1; game <= 2000; ++game) {
      SystemDelayInterval = 1;
      DefaultDelayInterval = 1;
      platform::Dispatch(PlayKeno);
      platform::DoEvents();
      if (game == 100) after100 = ResidentMegabytes();
      if (game == 500) after500 = ResidentMegabytes();
    }
    after2000 = ResidentMegabytes();
  }
  platform::ResetForTests();
  state.counters["rss_100_MB"] = after100;
  state.counters["rss_500_MB"] = after500;
  state.counters["rss_2000_MB"] = after2000;
  state.counters["growth_MB"] = after2000 - after100;
}
BENCHMARK(BM_ResidentMemoryStatusOn)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
