// Saves a picture of the tic tac toe window after its opening and a few
// moves, drawn offscreen:
//   grab_tictactoe docs/tictactoe.png
#include <QDir>
#include <QPixmap>
#include <QWidget>
#include <cstdio>

#include "engine/status.h"
#include "tests/tools/grab_support.h"
#include "tictactoe/tictactoe_window.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: grab_tictactoe OUTPUT.png\n");
    return 2;
  }
  grab::DrawOffscreen();
  const QString output = QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[1]));
  platform::Application app(argc, argv);
  grab::StartQuietly();
  platform::Form& game = platform::TheForm<tictactoe::TicTacToeWindow>();
  platform::Dispatch([&] { game.show(); });
  keno::SystemDelayInterval = 1;
  for (int square : {0, 2}) platform::Dispatch([&] { game.control("cmdBoard", square).click(); });
  const bool saved = grab::SaveWindow(game, output);
  return saved ? 0 : 1;
}
