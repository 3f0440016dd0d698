// The cost of a pass of the system wait beside a bare pass of the message
// loop, and of the main window's whole start-up.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/program.h"
#include "engine/busy.h"
#include "engine/errors.h"
#include "engine/game_state.h"
#include "engine/pattern.h"
#include "engine/prizes.h"
#include "engine/status.h"
#include "platform/app.h"
#include "window/main_window.h"

namespace {

void BM_BareEventLoopPass(benchmark::State& state) {
  for (auto _ : state) QCoreApplication::processEvents();
}
BENCHMARK(BM_BareEventLoopPass);

// One pass of the system wait: the layer's DoEvents and the delay work.
void BM_SystemWaitPass(benchmark::State& state) {
  const keno::Int16 one = 1;
  for (auto _ : state) keno::RunSystemDelay(one, keno::kFalse);
}
BENCHMARK(BM_SystemWaitPass);

// The whole start-up sequence, ending with the 3000-pass wait of "Ready to play".
void BM_MainWindowLoad(benchmark::State& state) {
  for (auto _ : state) {
    platform::ResetForTests();
    app::ResetProgramState();
    platform::Dispatch([] { platform::TheForm<window::KenoWindow>().show(); });
  }
  platform::ResetForTests();
}
BENCHMARK(BM_MainWindowLoad)->Unit(benchmark::kMillisecond);

// The prize file of start-up, when keno.win is a valid table followed by
// 100 MB more: only the table is read.
void BM_ReadLongPrizeFile(benchmark::State& state) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kenoplay_long_prizes";
  std::filesystem::create_directories(folder);
  {
    std::ofstream out(folder / "keno.win", std::ios::binary | std::ios::trunc);
    for (int i = 0; i < 110; ++i) out << i << "\r\n";
    const std::string block(1 << 20, '7');
    for (int i = 0; i < 100; ++i) out << block;
  }
  app::ResetProgramState();
  keno::GamePath = folder.string();
  for (auto _ : state) keno::InitializeWinnings();
  if (keno::ErrorNumber != 0) state.SkipWithError("the table was not read");
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ReadLongPrizeFile)->Unit(benchmark::kMillisecond);

}  // namespace
