#pragma once
// The engine is bound to the main window: it reads its options and spots
// list and writes its status line, colours, menus and timers. It reaches them
// through MainWindowView, which the main window implements, so the compiler
// checks every name the engine uses.
#include <string_view>

#include "platform/app.h"
#include "platform/form.h"

namespace keno {

class MainWindowView {
 public:
  // The public procedures the engine and the other windows call.
  virtual void kill_delay() = 0;
  virtual void cmdQuickpick_Click() = 0;
  virtual void cmdQuickplay_Click() = 0;
  virtual void cmdPlay_Click() = 0;
  virtual void cmdDispMatches_Click() = 0;
  virtual void cmdDisplay_Click() = 0;
  virtual void cmdInput_Click() = 0;
  virtual void cmdQuit_Click() = 0;
  virtual void cmdShowStatus_Click() = 0;

  // The controls the engine reads and writes.
  struct Controls {
    platform::Control* lblStatus = nullptr;
    platform::Control* cboSpots = nullptr;
    platform::Control* txtPattern = nullptr;
    platform::Control* cmdSimulation = nullptr;
    platform::Control* tmrSimulation = nullptr;
    platform::Control* tmrNumbers = nullptr;
    platform::Control* mnuStatus = nullptr;
    platform::Control* mnuRandom = nullptr;
    platform::Control* mnuWinningGrid = nullptr;
    platform::Control* optNumberPick = nullptr;
    platform::Control* optSpotPick = nullptr;
    platform::Control* optBothPick = nullptr;
    platform::Control* optPlayerNum = nullptr;
    platform::Control* optWinningNum = nullptr;
    platform::Control* optBothNum = nullptr;
  };
  const Controls& controls() const { return controls_; }

 protected:
  ~MainWindowView() = default;
  // Called by the window once its controls exist; a missing one raises 730.
  void BindControls(const platform::Form& window);

 private:
  Controls controls_;
};

// The main window, bound by the window subsystem when it registers it.
inline platform::FormView<MainWindowView> main_window_view;
inline platform::Form& Keno() { return main_window_view.form(); }
// The main window through its view; raises 438 when its name makes some other window.
inline MainWindowView& MainWindow() { return main_window_view(); }
inline const MainWindowView::Controls& KenoControls() { return MainWindow().controls(); }
// A control of the main window by name, for names held in data.
inline platform::Control& KenoControl(std::string_view name) { return Keno().control(name); }
// Whether the main window's option button is the selected one.
inline bool OptionSelected(const platform::Control& option) { return option.value() != 0; }

}  // namespace keno
