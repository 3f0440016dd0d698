// The panel's listing of the system variables in frmSystem: 21 lines, each
// ended by a carriage return alone.
#include <cmath>

#include "engine/errors.h"
#include "engine/game_state.h"
#include "engine/random_seed.h"
#include "platform/app.h"
#include "platform/convert.h"
#include "secret/secret_panel.h"
#include "secret/system_window.h"
#include "window/window_pause.h"

namespace secret {

using namespace keno;

namespace {

// Writes the system variables as text into one label of the system window. That label's caption is
// the only store: each Add method formats its value and hands it to Append, which reads the
// caption, extends it and writes it back. cmdSystem_Click shows the window, clears the label and
// then adds captions and values in reading order, so the order of the calls is the layout of the
// listing.
platform::Control& Listing() { return platform::TheForm<SystemWindow>().control("lblSystem"); }

// Only kTrue ends the line; any other value, even a nonzero one, lets the next piece continue on
// it.
void Append(const std::string& text, Flag newline) {
  platform::Control& listing = Listing();
  listing.setCaption(listing.caption() + text + (newline == kTrue ? "\r" : ""));
}

}  // namespace

// Needed before each new listing, as Append would otherwise add it after the previous one.
void SecretPanel::ClearSystemStatus() { Listing().setCaption(""); }
void SecretPanel::AddSystemStatus(const std::string& description, Flag newline) { Append(description, newline); }
void SecretPanel::SystemStringValue(const std::string& value, Flag newline) { Append(value, newline); }
// Compares with kTrue exactly, so a flag holding 1 is listed as False.
void SecretPanel::AddSystemBoolean(Flag value, Flag newline) { Append(value == kTrue ? "True" : "False", newline); }
// Str puts a blank before a number that is not negative: 4 after "Spots Played:" reads "Spots
// Played: 4". That is why captions of numbers end at the colon, while captions of words bring
// their own blank.
void SecretPanel::AddSystemValue(Int16 value, Flag newline) { Append(platform::Str(value), newline); }
void SecretPanel::AddSystemLongValue(Int32 value, Flag newline) { Append(platform::Str(value), newline); }

void SecretPanel::cmdSystem_Click() {
  // With the panel closed the text goes nowhere: its next load starts empty.
  Write("Display system variables");
  platform::TheForm<SystemWindow>().show();
  ClearSystemStatus();
  const Flag line = kTrue, more = kFalse;
  AddSystemStatus("------------------ System Status ------------------", line);
  AddSystemStatus("Author: ", more);
  AddSystemStatus("Ostrel Quarrendy", line);
  AddSystemStatus("Current Error:", more);
  AddSystemValue(ErrorNumber, line);
  AddSystemStatus("Player Numbers: ", more);
  AddSystemBoolean(PlayerNumbersValid, line);
  AddSystemStatus("Winning Numbers: ", more);
  AddSystemBoolean(WinningNumbersValid, line);
  AddSystemStatus("Real Random Numbers: ", more);
  AddSystemBoolean(GetRealRandom(), line);
  AddSystemStatus("Won Game: ", more);
  AddSystemBoolean(RegularWon, line);
  AddSystemStatus("Spots Played:", more);
  AddSystemValue(NumberOfSpots, line);
  AddSystemStatus("Spots Matched:", more);
  AddSystemValue(NumberOfMatches, line);
  AddSystemStatus("Percent Matched:", more);
  AddSystemValue(MatchPercent, line);
  AddSystemStatus("Wins and Loses: ", line);
  AddSystemStatus("   Wins:", more);
  AddSystemLongValue(Wins, line);
  AddSystemStatus("   Loses:", more);
  AddSystemLongValue(Losses, line);
  AddSystemStatus("Winning Streak: ", more);
  AddSystemBoolean(GetWinningStreak(), line);

  // Halves round to the even neighbour; a losing record shows its loss
  // share as a negative figure.
  AddSystemStatus("Winning Percentage:", more);
  // Added as doubles, so two large counts cannot overflow a 32-bit sum.
  const double total = static_cast<double>(Wins) + static_cast<double>(Losses);
  // Without a finished game there is no share to show, and the divisions below would divide by
  // zero.
  if (!(total > 0)) {
    AddSystemStatus(" None", line);
  } else if (Wins < Losses) {
    // With 1 win and 3 losses, 3 / 4 * -100 gives -75. Str sets no blank before a minus sign, so
    // it is added here.
    AddSystemStatus(" " + TrimNumber(platform::Str(static_cast<Int32>(std::nearbyint(Losses / total * -100)))),
                    line);
  } else {
    // Equal counts come here too: 2 and 2 show 50. With 5 wins and 3 losses, 62.5 becomes 62.
    AddSystemLongValue(static_cast<Int32>(std::nearbyint(Wins / total * 100)), line);
  }

  AddSystemStatus("System Delays:", line);
  AddSystemStatus("   Small:", more);
  AddSystemValue(window::WindowDelaySmall, line);
  AddSystemStatus("   Medium:", more);
  AddSystemValue(window::WindowDelayMedium, line);
  AddSystemStatus("   Large:", more);
  AddSystemValue(window::WindowDelayLarge, line);
  AddSystemStatus("   Long Wait: ", more);
  AddSystemBoolean(window::WindowLongWait, line);
  AddSystemStatus("   Time Past: ", more);
  AddSystemLongValue(ElapsedTimeTotal, line);
}

}  // namespace secret
