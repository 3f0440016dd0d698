// Saves pictures of the player-number dialog with its keypad, placed as
// they open on the screen, and of the toolbar window, drawn offscreen:
//   grab_number_windows docs/input-dialog.png docs/toolbar.png
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <cstdio>

#include "tests/tools/grab_support.h"
#include "window/input_dialog.h"
#include "window/keypad_window.h"
#include "window/main_window.h"
#include "window/toolbar_window.h"
#include "window/window_routines.h"

namespace {

// The windows at their places relative to each other, each framed by a thin
// line, on a plain ground.
QImage Together(const std::vector<platform::Form*>& forms) {
  constexpr int kMargin = 12;
  // The union with a null QRect is the other rectangle, so the first geometry starts it and the
  // result is the smallest rectangle that holds all the windows.
  QRect all;
  for (platform::Form* f : forms) all |= platform::WindowOf(*f)->geometry();
  QImage image(all.size() + QSize(2 * kMargin, 2 * kMargin), QImage::Format_RGB32);
  image.fill(QColor(0, 128, 128));
  QPainter painter(&image);
  for (platform::Form* f : forms) {
    QWidget* w = platform::WindowOf(*f);
    // Screen places become places in the image. With windows at (100, 50) and (400, 80), the first
    // is drawn at (12, 12) and the second at (312, 42).
    const QPoint at = w->geometry().topLeft() - all.topLeft() + QPoint(kMargin, kMargin);
    painter.drawPixmap(at, w->grab());
    painter.setPen(Qt::black);
    // drawRect covers one pixel more than the rectangle's size, so the frame lies just outside the
    // window. A window 200 wide at x 12 fills columns 12 to 211, and the lines fall on columns 11
    // and 212.
    painter.drawRect(QRect(at - QPoint(1, 1), w->size() + QSize(1, 1)));
  }
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: grab_number_windows INPUT.png TOOLBAR.png\n");
    return 2;
  }
  // Qt chooses its platform plugin while the application object is constructed, so this has to
  // come before app.
  grab::DrawOffscreen();
  const QString input = QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[1]));
  const QString toolbar = QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[2]));
  platform::Application app(argc, argv);
  grab::StartQuietly();

  platform::Dispatch([] {
    platform::TheForm<window::KenoWindow>().show();
    platform::TheForm<window::KenoWindow>().control("cmdInput").click();
    platform::Form& dialog = platform::TheForm<window::InputDialog>();
    for (const char* n : {"42", "5", "17"}) {
      dialog.control("txtNumber").setText(n);
      dialog.control("cmdAddNumber").click();
    }
    // Only typed, not added, so the picture shows a number still waiting in the box beside the
    // three already entered.
    dialog.control("txtNumber").setText("3");
  });
  QGuiApplication::processEvents();
  const bool inputSaved =
      Together({&platform::TheForm<window::InputDialog>(), &platform::TheForm<window::KeypadWindow>()}).save(input);

  platform::Dispatch([] {
    window::FetchToolbar();
    platform::TheForm<window::ToolbarWindow>().control("lblStatus").click();
  });
  QGuiApplication::processEvents();
  const bool toolbarSaved = Together({&platform::TheForm<window::ToolbarWindow>()}).save(toolbar);
  // A failed first picture does not stop the second; the exit code is 1 if either could not be
  // saved.
  return inputSaved && toolbarSaved ? 0 : 1;
}
