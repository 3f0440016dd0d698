// Runs the benchmarks with a real (offscreen) application, the game's windows
// registered, boxes answered at once and the pass quantum at 0.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QtGlobal>

#include "app/program.h"
#include "engine/errors.h"
#include "platform/app.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
  platform::Application app(argc, argv);
  app::RegisterForms();
  platform::SetUntrappedErrorHandler(keno::RecordUntrappedError);
  platform::SetPassQuantum(std::chrono::nanoseconds(0));
  platform::SetMessageBoxResponder([](const platform::MessageBoxRequest&) { return platform::kAnswerOk; });
  platform::SetInputBoxResponder([](const platform::InputBoxRequest&) { return std::string(); });
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
