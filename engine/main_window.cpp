/*
 * Fills the engine's table of main window controls by looking each one up by name.
 */
#include "engine/main_window.h"

namespace keno {

void MainWindowView::BindControls(const platform::Form& window) {
  // Values go in by position, so their order must match Controls; swapped names would still
  // compile.
  controls_ = {
      &window.control("lblStatus"),     &window.control("cboSpots"),      &window.control("txtPattern"),
      &window.control("cmdSimulation"), &window.control("tmrSimulation"), &window.control("tmrNumbers"),
      &window.control("mnuStatus"),     &window.control("mnuRandom"),     &window.control("mnuWinningGrid"),
      &window.control("optNumberPick"), &window.control("optSpotPick"),   &window.control("optBothPick"),
      &window.control("optPlayerNum"),  &window.control("optWinningNum"), &window.control("optBothNum"),
  };
}

}  // namespace keno
