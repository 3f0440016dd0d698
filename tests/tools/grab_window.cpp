// Saves a picture of the main window after start-up, drawn offscreen:
//   grab_window docs/main-window.png [prize-folder]
#include <QByteArray>
#include <QDir>
#include <QPixmap>
#include <QWidget>
#include <QtGlobal>
#include <cstdio>

#include "app/program.h"
#include "engine/errors.h"
#include "platform/app.h"
#include "platform/testing.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: grab_window OUTPUT.png [FOLDER]\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
  const QString output = QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[1]));
  if (argc > 2) QDir::setCurrent(QString::fromLocal8Bit(argv[2]));
  platform::Application app(argc, argv);
  app::RegisterForms();
  platform::SetUntrappedErrorHandler(keno::RecordUntrappedError);
  platform::SetPassQuantum(std::chrono::nanoseconds(0));
  platform::SetMessageBoxResponder([](const platform::MessageBoxRequest&) { return platform::kAnswerOk; });
  platform::Dispatch([] { platform::FormNamed("Keno").show(); });
  const bool saved = platform::WindowOf(platform::FormNamed("Keno"))->grab().save(output);
  return saved ? 0 : 1;
}
