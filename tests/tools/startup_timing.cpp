// Measures, at the default pass quantum, how long each stage of the
// start-up animation and each waiting screen lasts, and the resident memory
// with every window of the game open. Run it on a display:
//   DISPLAY=:61 startup_timing
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

#include "app/program.h"
#include "engine/errors.h"
#include "platform/app.h"
#include "window/intro_window.h"
#include "window/main_window.h"

namespace {

// Runs the start-up animation piece by piece and prints the wall time of each piece, then opens
// the other windows and prints the memory in use. Each measured stage goes through Time, which
// dispatches it and waits for its return. Showing the intro and unloading it use a plain Dispatch,
// so their cost is in no printed figure. The stages share the intro's three logo controls and must
// keep their order, because each slide starts where the one before left the logo.
void Time(const char* stage, const std::function<void()>& run) {
  const auto start = std::chrono::steady_clock::now();
  platform::Dispatch(run);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  std::printf("%-44s %8.3f s\n", stage, took.count());
}

std::string ResidentMemory() {
  std::ifstream status("/proc/self/status");
  // The first six characters are the label itself: a line "VmRSS:", blanks, "51234 kB" returns the
  // blanks and "51234 kB".
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return line.substr(6);
  // Also reached where /proc does not exist: the stream fails to open and the loop ends before its
  // first round.
  return "unknown";
}

}  // namespace

int main(int argc, char** argv) {
  platform::Application app(argc, argv);
  app::RegisterForms();
  platform::SetUntrappedErrorHandler(keno::RecordUntrappedError);
  platform::SetMessageBoxResponder([](const platform::MessageBoxRequest&) { return platform::kAnswerOk; });
  // No pass quantum is set in this program, so the figures below hold for the value printed here.
  std::printf("pass quantum %lld ns\n", static_cast<long long>(platform::PassQuantum().count()));

  using window::IntroWindow;
  auto& intro = platform::TheForm<window::IntroWindow>();
  platform::Dispatch([&] { intro.show(); });
  platform::Control& logo = intro.control("imgKeno");
  platform::Control& logo3D = intro.control("picKeno3D");
  platform::Control& logo6D = intro.control("picKeno6D");
  // The stages of Agree, one by one.
  IntroWindow::HideAllControls(intro);
  Time("slide down (138 steps)", [&] { IntroWindow::Zoom(logo, 5500, 5500, 40); });
  Time("slide back (91 steps)", [&] { IntroWindow::Zoom(logo, -3600, -3600, -40); });
  Time("slide to the middle (44 steps)", [&] { IntroWindow::Zoom(logo, 1740, 1700, 40); });
  Time("logo effect (2 x 5001 passes)", [&] { IntroWindow::KenoEffect3DX2(logo, logo3D, logo6D, 5000); });
  Time("hold (15001 passes)", [] { IntroWindow::SmallDelay(15000); });
  logo6D.setVisible(true);
  logo3D.setVisible(true);
  logo.setVisible(true);
  for (platform::Control* c : {&logo6D, &logo3D, &logo}) {
    Time(("slide out " + c->name() + " (130 steps)").c_str(), [&] { IntroWindow::Zoom(*c, 6500, 6500, 50); });
    Time("pause (2501 passes)", [] { IntroWindow::SmallDelay(2500); });
  }
  platform::Dispatch([&] { platform::Unload(intro); });
  for (const char* screen : {"frmBitmapAgree", "frmBitmapDedication", "frmRating"})
    Time((std::string(screen) + " wait (30000 passes)").c_str(), [screen] {
      // The time includes loading, showing and unloading the screen as well as its wait.
      platform::Form& f = platform::FormNamed(screen);
      f.show();
      platform::Unload(f);
    });

  Time("main window start-up", [] { platform::TheForm<window::KenoWindow>().show(); });
  int open = 0;
  for (const char* name : {"frmWinning", "frmPattern", "frmInput", "frmNumberEntry", "frmKenoTool", "frmAbout",
                           "frmHelpDedication", "frmHelpRating", "frmInformation", "frmSecret", "frmSecretInput",
                           "frmSystem", "frmCommandShell", "frmTicTacToe", "frmBitmapIntro"}) {
    platform::Dispatch([name] { platform::FormNamed(name).show(); });
    ++open;
  }
  // Gives the windows just opened many rounds of event handling, so that pending work such as
  // painting is done before the memory is read.
  for (int i = 0; i < 200; ++i) platform::Dispatch(platform::DoEvents);
  std::printf("resident memory with the main window and %d more open: %s\n", open, ResidentMemory().c_str());
  return 0;
}
