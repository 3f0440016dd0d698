// kenoplay: the keno practice game.
#include "app/program.h"
#include "engine/errors.h"
#include "platform/app.h"
#include "window/intro_window.h"

// Builds the application, registers the forms and installs the error recorder before the intro
// window is shown inside run.
int main(int argc, char** argv) {
  platform::Application app(argc, argv);
  app::RegisterForms();
  platform::SetUntrappedErrorHandler(keno::RecordUntrappedError);
  return app.run([] { platform::TheForm<window::IntroWindow>().show(); });
}
