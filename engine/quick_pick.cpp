#include "engine/quick_pick.h"

#include "engine/busy.h"
#include "engine/game.h"
#include "engine/game_lock.h"
#include "engine/game_state.h"
#include "engine/grid.h"
#include "engine/main_window.h"
#include "engine/random_seed.h"
#include "engine/status.h"
#include "platform/app.h"

namespace keno {

namespace {

void PickSpots() {
  SeedRandom(ElapsedTimeTotal);
  ReportStatus("Picking number of spots");
  NumberOfSpots = RandomUpTo(10);
  platform::Control& spots = *KenoControls().cboSpots;
  // Selecting runs the list's Click, which stores the count from the entry.
  spots.setListIndex(NumberOfSpots - 1);
  if (NumberOfSpots > 1) spots.setListIndex(NumberOfSpots - 1);
  InitializePlayerNumbers();
}

void PickNumbers() {
  // With the input dialog open the spots list changes the count and keeps
  // the array; the pick makes as many numbers as the list shows, and no
  // number of the old array is left to be sorted in among them.
  if (NumberOfSpots != PlayerNumbers.UBound()) InitializePlayerNumbers();
  SystemDelayInterval = FastDelayInterval;
  ReportStatus("Picking player numbers");
  ClearStatus(Keno());
  ClearWinningGrid();
  SeedRandom(ElapsedTimeTotal);
  const Int16 count = NumberOfSpots;
  for (Int16 i = 1; i <= count; ++i) {
    // No neighbour rule here: a taken number is simply drawn again.
    Int16 b = 0;
    do {
      b = RandomUpTo(80);
      platform::DoEvents();
    } while (!IsTrue(PlayerNumberAvailable(b)));
    PlayerNumberAvailable(b) = kFalse;
    PlayerNumbers(i) = b;
    AppendNumberToStatus(Keno(), b);
    WinningCellColor(b, kGreen);
  }
  PlayerNumbersValid = kTrue;
  SortArray(PlayerNumbers);
}

// Restores SystemMode when the quick play ends, also when a failure or the
// end of the program leaves it.
class QuickPlayMode {
 public:
  QuickPlayMode() : kept_(SystemMode) { SystemMode = kQuickPlayMode; }
  ~QuickPlayMode() { SystemMode = kept_; }
  QuickPlayMode(const QuickPlayMode&) = delete;
  QuickPlayMode& operator=(const QuickPlayMode&) = delete;

 private:
  std::string kept_;
};

}  // namespace

void QuickPick() {
  if (GameLock lock; lock) RunQuickPick();
}

void RunQuickPick() {
  const bool ownBusy = SystemMode != kQuickPlayMode;
  if (ownBusy) BeginBusy(Keno());
  ReportStatus("Quickpicking...");
  PlayerNumbersValid = kFalse;
  WinningNumbersValid = kFalse;
  ReportStatus("Making player numbers available");
  ResetPlayerAvailability();
  const bool spots = OptionSelected(*KenoControls().optSpotPick), numbers = OptionSelected(*KenoControls().optNumberPick),
             both = OptionSelected(*KenoControls().optBothPick);
  if (spots) ReportStatus("Quickpicking spots");
  else if (numbers) ReportStatus("Quickpicking numbers");
  else if (both) ReportStatus("Quickpicking spots and numbers");
  if (spots || both) PickSpots();
  if (numbers || both) PickNumbers();
  SystemDelayInterval = DefaultDelayInterval;
  ClearStatus(Keno());
  if (ownBusy) EndBusy(Keno());
}

void QuickPlay() {
  GameLock lock;
  if (!lock) return;
  QuickPlayMode mode;
  BeginBusy(Keno());
  ClearStatus(Keno());
  ReportStatus("Quickplay engaged");
  UpdateSystemStatus(Keno(), "Killing delay windows", StatusFlag::Quick);
  MainWindow().kill_delay();
  ReportStatus("Quickpicking...");
  RunQuickPick();
  ReportStatus("Playing...");
  RunPlayKeno();
  ReportStatus("Quickplay engine disengaged");
  ClearStatus(Keno());
  EndBusy(Keno());
}

}  // namespace keno
