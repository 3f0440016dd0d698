// Saves pictures of the hidden panel, the system listing and the
// winning-number dialog, drawn offscreen:
//   grab_secret FOLDER
// writes FOLDER/secret-panel.png, FOLDER/system-listing.png and
// FOLDER/winning-input.png.
#include <QDir>
#include <QPixmap>
#include <QWidget>
#include <cstdio>

#include "engine/game_state.h"
#include "engine/main_window.h"
#include "engine/status.h"
#include "tests/tools/grab_support.h"

// Drives the game by clicking its controls inside one dispatched call, then saves the three
// windows those clicks leave to be drawn. The offscreen setting comes before the application
// object, since Qt picks its platform plugin when that object is built. The exit code is 2 for a
// missing argument and 1 for a failed save.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: grab_secret FOLDER\n");
    return 2;
  }
  grab::DrawOffscreen();
  const QDir folder(QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[1])));
  platform::Application app(argc, argv);
  grab::StartQuietly();
  platform::Dispatch([] {
    platform::FormNamed("Keno").show();
    keno::DefaultDelayInterval = keno::FastDelayInterval = keno::SystemDelayInterval = 0;
    keno::Keno().control("cmdSecret").click();
    platform::Form& panel = platform::FormNamed("frmSecret");
    panel.control("cmdSystemSanityCheck").click();
    panel.control("cmdSystem").click();
    panel.control("cmdWinning").click();
    platform::Form& dialog = platform::FormNamed("frmSecretInput");
    for (const char* n : {"44", "3", "80", "17", "61", "9", "22"}) {
      dialog.control("txtNumber").setText(n);
      dialog.control("cmdAddNumber").click();
    }
    // Typed but not added, so the picture shows a number still in the entry field after seven were
    // submitted.
    dialog.control("txtNumber").setText("35");
  });
  // The && chain stops at the first failed save, so later pictures are not written.
  const bool saved = grab::SaveWindow(platform::FormNamed("frmSecret"), folder.filePath("secret-panel.png")) &&
                     grab::SaveWindow(platform::FormNamed("frmSystem"), folder.filePath("system-listing.png")) &&
                     grab::SaveWindow(platform::FormNamed("frmSecretInput"), folder.filePath("winning-input.png"));
  return saved ? 0 : 1;
}
