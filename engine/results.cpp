/*
 * Presents the last evaluation: it builds the results text from the game state, flashes the
 * verdicts in colour on the main window and opens the results window. It also lists the number
 * sets on request. Status reports may wait, and a wait lets events run, so values that must agree
 * are settled before the reports that could change them. GetMatches keeps its texts in
 * MatchedNumbersText and ResultsText.
 */
#include "engine/results.h"

#include <functional>
#include <optional>

#include "engine/busy.h"
#include "engine/errors.h"
#include "engine/game_state.h"
#include "engine/grid.h"
#include "engine/main_window.h"
#include "engine/pattern.h"
#include "engine/status.h"
#include "platform/app.h"
#include "platform/convert.h"

namespace keno {

namespace {

enum class PatternOutcome { Won, Lost, NotPlayed };

// The won flag is asked first; only without it does the pattern name separate a loss from a game
// without a pattern.
PatternOutcome PatternResult() {
  if (IsTrue(GetPatternWon())) return PatternOutcome::Won;
  return GetPattern() != "None" ? PatternOutcome::Lost : PatternOutcome::NotPlayed;
}

std::string BuildMatchedNumbersText() {
  if (NumberOfMatches == 0) return "No matched numbers";
  std::string text = "Numbers matched: ";
  for (int i = 1; i <= NumberOfMatches; ++i) text += TrimNumber(platform::Str(MatchedNumbers(i))) + " ";
  return text;
}

std::string BuildResultsText(PatternOutcome pattern) {
  std::string text;
  // Each line ends in a carriage return alone, so an empty string makes the blank line between the
  // two sections.
  auto line = [&](const std::string& s) { text += s + "\r"; };
  line("Regular Play Results: ");
  line(MatchText + ": " + TrimNumber(platform::Str(MatchPercent)) + "%");
  line(MatchRatioText);
  line(MatchedNumbersText);
  line(PrizeText);
  line("");
  line("Pattern Play Results: ");
  if (pattern == PatternOutcome::NotPlayed) {
    line("No pattern played");
    return text;
  }
  const std::string name = GetPattern();
  const Int32 index = PatternIndex(name);
  // With 14 drawn numbers in the upper half, "Top" reads "Match ratio: 14/20".
  const std::string ratio = "Match ratio: " + LongToText(PatternCount(index)) + "/" + LongToText(PatternMaximum(index));
  if (pattern == PatternOutcome::Won) {
    line("Matched " + platform::ToLower(name) + " pattern");
    line(ratio);
    line("You win: " + FormatMoney(GetPatternWinnings()));
  } else {
    line(name + " pattern not matched");
    line(ratio);
    line("Sorry, you lose");
  }
  return text;
}

// Each verdict is held for a wait with the window already in its colour.
void Verdict(std::optional<platform::Color> colour, const char* text) {
  // Without a colour the window keeps that of the verdict before it, so "No pattern played"
  // appears on the regular game's green or red.
  if (colour) SetFormColor(Keno(), *colour);
  ReportStatus(text);
}

// Lists one set on the status line, each number held for 500 passes, then
// in a box. count answers how many numbers to list, 0 when the set is not
// there; it is asked after the first report, whose wait lets events run.
void ListNumbers(const char* listing, const std::function<int()>& count, const NumberArray& numbers,
                 const char* title, const char* refusal) {
  ReportStatus(listing);
  const int n = count();
  if (n == 0) {
    ReportStatus(refusal);
    return;
  }
  // The box text is complete before the status listing starts, so changes made by events during
  // that listing do not reach it.
  std::string box;
  for (int i = 1; i <= n; ++i) box += platform::Str(numbers(i)) + " ";
  ClearStatus(Keno());
  // The interval is set only for the listing itself and put back before the box opens, so later
  // reports wait their usual time.
  SystemDelayInterval = 500;
  AddNumbersToStatus(Keno(), numbers);
  SystemDelayInterval = DefaultDelayInterval;
  platform::MsgBox(box, platform::kInformation, title);
  ClearStatus(Keno());
}

}  // namespace

void GetMatches() {
  // The old texts go before the check, so a refusal does not leave the results of an earlier game
  // behind.
  MatchedNumbersText.clear();
  ResultsText.clear();
  if (PlayerNumbersUsable() != kTrue || WinningNumbersValid != kTrue) {
    ReportStatus("No matches to display");
    return;
  }
  ShowNumbersOnGrid();
  ReportStatus("Displaying matched numbers, percentage and prize");
  // The outcome is taken once and used for both the text and the verdict, so the two agree even if
  // events change the pattern during a wait.
  const PatternOutcome pattern = PatternResult();
  // This must come before BuildResultsText, which copies MatchedNumbersText into its own text.
  MatchedNumbersText = BuildMatchedNumbersText();
  ResultsText = BuildResultsText(pattern);

  const bool won = IsTrue(RegularWon);
  Verdict(won ? kGreen : kRed, won ? "You win regular play" : "You lose regular play");
  switch (pattern) {
    case PatternOutcome::Won: Verdict(kGreen, "You win pattern play"); break;
    case PatternOutcome::Lost: Verdict(kRed, "You lose pattern play"); break;
    case PatternOutcome::NotPlayed: Verdict(std::nullopt, "No pattern played"); break;
  }
  // While the simulation timer is on, the results window is left out and only the verdicts appear.
  if (GetSimulationTimer() != kTrue) ShowResults();
  SetFormColor(Keno(), platform::kButtonFace);
  ClearStatus(Keno());
}

// Each control is painted under its own IgnoreFailure, so one that fails does not keep the rest
// from being painted.
void SetFormColor(platform::Form& window, platform::Color colour) {
  IgnoreFailure([&] { window.setBackColor(colour); });
  const int count = window.controlCount();
  for (int i = 0; i < count; ++i) {
    IgnoreFailure([&] {
      platform::Control& c = window.controlAt(i);
      // Lines, timers and menu items have no back colour: passed over, as
      // their failure would be ignored anyway.
      if (c.has(platform::Property::BackColor)) c.setBackColor(colour);
    });
  }
  // The walk above may have painted the status label as well, so its black has to be set last.
  IgnoreFailure([&] { StatusLabel(window).setBackColor(platform::kBlack); });
}

void ShowResults() {
  SetControlsEnabled(Keno(), kFalse);
  platform::Form& results = results_view();
  results.show();
  // The window's pause runs while it loads, so by the time show returns it has been seen and can
  // be unloaded.
  platform::Unload(results);
  SetControlsEnabled(Keno(), kTrue);
}

void DisplayNumbers() {
  // The option for both sets satisfies this test and the next, so the player's numbers are listed
  // first and the winning numbers follow once that box is closed.
  if (OptionSelected(*KenoControls().optPlayerNum) || OptionSelected(*KenoControls().optBothNum))
    ListNumbers("Displaying player numbers", [] { return IsTrue(PlayerNumbersUsable()) ? NumberOfSpots : 0; },
                PlayerNumbers, "Player Numbers", "Cannot display, no player numbers selected");
  if (OptionSelected(*KenoControls().optWinningNum) || OptionSelected(*KenoControls().optBothNum))
    ListNumbers("Displaying winning numbers", [] { return IsTrue(WinningNumbersValid) ? 20 : 0; }, WinningNumbers,
                "Winning Numbers", "Cannot display, no winning numbers selected");
}

}  // namespace keno
