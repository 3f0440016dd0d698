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
#include "secret/secret_input_window.h"
#include "secret/secret_panel.h"
#include "secret/system_window.h"
#include "window/main_window.h"

// Drives the game through its own buttons until three windows are in a state worth showing, then
// saves each one. The delays are set to 0 before the first click, so the steps run in one Dispatch
// without the game's waits. The windows are grabbed after that Dispatch has returned, from the
// same form objects that the clicks worked on.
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
    platform::TheForm<window::KenoWindow>().show();
    keno::DefaultDelayInterval = keno::FastDelayInterval = keno::SystemDelayInterval = 0;
    keno::Keno().control("cmdSecret").click();
    platform::Form& panel = platform::TheForm<secret::SecretPanel>();
    panel.control("cmdSystemSanityCheck").click();
    panel.control("cmdSystem").click();
    panel.control("cmdWinning").click();
    platform::Form& dialog = platform::TheForm<secret::SecretInputWindow>();
    for (const char* n : {"44", "3", "80", "17", "61", "9", "22"}) {
      dialog.control("txtNumber").setText(n);
      dialog.control("cmdAddNumber").click();
    }
    // Seven numbers have been added; this eighth one stays in the box unadded.
    dialog.control("txtNumber").setText("35");
  });
  // The && stops at the first picture that cannot be written, so the later ones are then not
  // attempted; SaveWindow has printed the failing path.
  const bool saved = grab::SaveWindow(platform::TheForm<secret::SecretPanel>(), folder.filePath("secret-panel.png")) &&
                     grab::SaveWindow(platform::TheForm<secret::SystemWindow>(), folder.filePath("system-listing.png")) &&
                     grab::SaveWindow(platform::TheForm<secret::SecretInputWindow>(), folder.filePath("winning-input.png"));
  return saved ? 0 : 1;
}
