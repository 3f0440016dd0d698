// The cost of a pass of the system wait beside a bare pass of the message
// loop, and of the main window's whole start-up.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "app/program.h"
#include "engine/busy.h"
#include "engine/errors.h"
#include "engine/game_state.h"
#include "engine/pattern.h"
#include "engine/status.h"
#include "platform/app.h"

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
    platform::Dispatch([] { platform::FormNamed("Keno").show(); });
  }
  platform::ResetForTests();
}
BENCHMARK(BM_MainWindowLoad)->Unit(benchmark::kMillisecond);

}  // namespace
