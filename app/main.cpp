// kenoplay: the keno practice game.
#include "engine/errors.h"
#include "platform/app.h"
#include "window/forms.h"

int main(int argc, char** argv) {
  platform::Application app(argc, argv);
  window::RegisterForms();
  platform::SetUntrappedErrorHandler(keno::RecordUntrappedError);
  return app.run([] { platform::FormNamed("Keno").show(); });
}
