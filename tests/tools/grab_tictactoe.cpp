// Saves a picture of the tic tac toe window after its opening and a few
// moves, drawn offscreen:
//   grab_tictactoe docs/tictactoe.png
#include <QByteArray>
#include <QDir>
#include <QPixmap>
#include <QWidget>
#include <QtGlobal>
#include <cstdio>

#include "app/program.h"
#include "engine/errors.h"
#include "engine/status.h"
#include "platform/app.h"
#include "platform/testing.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: grab_tictactoe OUTPUT.png\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
  const QString output = QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[1]));
  platform::Application app(argc, argv);
  app::RegisterForms();
  platform::SetUntrappedErrorHandler(keno::RecordUntrappedError);
  platform::SetPassQuantum(std::chrono::nanoseconds(0));
  platform::SetMessageBoxResponder([](const platform::MessageBoxRequest&) { return platform::kAnswerOk; });
  platform::Form& game = platform::FormNamed("frmTicTacToe");
  platform::Dispatch([&] { game.show(); });
  keno::SystemDelayInterval = 1;
  for (int square : {0, 2}) platform::Dispatch([&] { game.control("cmdBoard", square).click(); });
  const bool saved = platform::WindowOf(game)->grab().save(output);
  return saved ? 0 : 1;
}
