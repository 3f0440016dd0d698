// Saves a picture of the main window after start-up, drawn offscreen:
//   grab_window docs/main-window.png [prize-folder]
#include <QDir>
#include <QPixmap>
#include <QWidget>
#include <cstdio>

#include "tests/tools/grab_support.h"
#include "window/main_window.h"

// Shows the main window through the normal form start-up and writes one grab of it to the named
// file, with exit code 1 if the save fails.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: grab_window OUTPUT.png [FOLDER]\n");
    return 2;
  }
  grab::DrawOffscreen();
  const QString output = QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[1]));
  // The output path is already absolute here, so a relative one counts from the starting folder.
  if (argc > 2) QDir::setCurrent(QString::fromLocal8Bit(argv[2]));
  platform::Application app(argc, argv);
  grab::StartQuietly();
  platform::Dispatch([] { platform::TheForm<window::KenoWindow>().show(); });
  const bool saved = grab::SaveWindow(platform::TheForm<window::KenoWindow>(), output);
  return saved ? 0 : 1;
}
