// Saves pictures of the start-up screens, the Help menu's windows and the
// command shell, drawn offscreen:  grab_startup docs
#include <QDir>
#include <QPixmap>
#include <QWidget>
#include <cstdio>

#include "tests/tools/grab_support.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: grab_startup FOLDER\n");
    return 2;
  }
  grab::DrawOffscreen();
  const QDir folder(QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[1])));
  platform::Application app(argc, argv);
  grab::StartQuietly();

  struct Shot {
    const char* window;
    const char* file;
  };
  // The waiting screens run out their wait and stay on screen until the
  // sequence would unload them.
  const Shot shots[] = {
      {"frmBitmapIntro", "startup-intro.png"},       {"frmBitmapAgree", "startup-thanks.png"},
      {"frmBitmapDedication", "startup-dedication.png"}, {"frmRating", "startup-rating.png"},
      {"frmAbout", "help-about.png"},                {"frmHelpDedication", "help-dedication.png"},
      {"frmHelpRating", "help-rating.png"},          {"frmInformation", "help-information.png"},
      {"frmCommandShell", "command-shell.png"},
  };
  bool ok = true;
  for (const Shot& s : shots) {
    platform::Dispatch([&] {
      platform::Form& form = platform::FormNamed(s.window);
      if (form.hasProcedure("Form_Click")) {
        form.load();
        form.call("Form_Click");
      }
      form.show();
      if (std::string_view(s.window) == "frmCommandShell") {
        form.control("txtCommand").setText("dir");
        form.control("cmdCommandExecute").click();
      }
    });
    ok &= grab::SaveWindow(platform::FormNamed(s.window), folder.filePath(s.file));
  }
  return ok ? 0 : 1;
}
