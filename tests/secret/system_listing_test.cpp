// The listing of the system variables in frmSystem.
#include <algorithm>
#include <string>

#include "engine/errors.h"
#include "engine/game_state.h"
#include "engine/random_seed.h"
#include "tests/secret/secret_test.h"
#include "secret/system_window.h"
#include "window/window_pause.h"

namespace {

using namespace keno;

// Reads the listing back as one caption string, so a single line has to be cut out of the whole
// text by its label.
class SystemListingTest : public testing_support::SecretTest {
 protected:
  static std::string Listing() { return platform::TheForm<secret::SystemWindow>().control("lblSystem").caption(); }
  // The listing's line that begins with the label.
  static std::string Line(const std::string& label) {
    const std::string text = Listing();
    // The search takes the first match anywhere in the text, so a label must be specific enough: "
    // Wins:" with its three blanks finds the count, while "Wins" alone would stop at "Wins and
    // Loses:".
    const auto at = text.find(label);
    if (at == std::string::npos) return "(none)";
    // Without a carriage return after the label, find gives npos and substr cuts at the end of the
    // text, so the rest comes back.
    return text.substr(at, text.find('\r', at) - at);
  }
};

TEST_F(SystemListingTest, ListsTheStateIn21LinesEndedByCarriageReturns) {
  ASSERT_TRUE(OpenPanel());
  SetRealRandom(kFalse);
  ErrorNumber = 53;
  PlayerNumbersValid = kTrue;
  WinningNumbersValid = kFalse;
  RegularWon = kTrue;
  NumberOfSpots = 7;
  NumberOfMatches = 3;
  MatchPercent = 42;
  Wins = 3;
  Losses = 2;
  window::WindowDelaySmall = 15001;
  window::WindowDelayMedium = 0;
  window::WindowDelayLarge = -7;
  window::WindowLongWait = 2;
  ElapsedTimeTotal = -12345;
  // The press builds the text from the engine's variables, so every value has to be set before it.
  Press("cmdSystem");

  platform::Form& system = platform::TheForm<secret::SystemWindow>();
  EXPECT_TRUE(system.visible());
  EXPECT_FALSE(system.modal());
  EXPECT_EQ(PanelStatus(), "Display system variables");
  // The derived lines follow from 3 wins and 2 losses: 3 of 5 is 60 percent, and more wins than
  // losses makes the streak True. A long wait of 2 reads False although it is not zero. "Large:-7"
  // has no blank because the minus sign takes the place where a non-negative number has its blank.
  EXPECT_EQ(Listing(),
            "------------------ System Status ------------------\r"
            "Author: Ostrel Quarrendy\r"
            "Current Error: 53\r"
            "Player Numbers: True\r"
            "Winning Numbers: False\r"
            "Real Random Numbers: False\r"
            "Won Game: True\r"
            "Spots Played: 7\r"
            "Spots Matched: 3\r"
            "Percent Matched: 42\r"
            "Wins and Loses: \r"
            "   Wins: 3\r"
            "   Loses: 2\r"
            "Winning Streak: True\r"
            "Winning Percentage: 60\r"
            "System Delays:\r"
            "   Small: 15001\r"
            "   Medium: 0\r"
            "   Large:-7\r"
            "   Long Wait: False\r"
            "   Time Past: -12345\r");

  // Flags print "True" only for -1; the blank of a non-negative number doubles
  // the one of a label that ends in a blank.
  SetRealRandom(kTrue);
  ElapsedTimeTotal = 42;
  window::WindowLongWait = -1;
  PlayerNumbersValid = 1;
  Press("cmdSystem");
  EXPECT_EQ(Line("Real Random"), "Real Random Numbers: True");
  EXPECT_EQ(Line("   Time Past"), "   Time Past:  42");
  EXPECT_EQ(Line("   Long Wait"), "   Long Wait: True");
  EXPECT_EQ(Line("Player Numbers"), "Player Numbers: False");
  const std::string listing = Listing();
  // Still 21 after the second press: the caption is replaced, not added to.
  EXPECT_EQ(std::count(listing.begin(), listing.end(), '\r'), 21);
  EXPECT_EQ(listing.find('\n'), std::string::npos);
}

TEST_F(SystemListingTest, TheWinningPercentageByItsThreeCases) {
  ASSERT_TRUE(OpenPanel());
  struct Case {
    Int32 wins, losses;
    const char* percentage;
    const char* streak;
  };
  // No games give "None", so nothing is divided by zero. With more losses than wins the share of
  // losses is shown as a negative: 2 and 6 give -75. A tie counts as wins, 50, but is no streak.
  // Halves go to the even number: 87.5 becomes 88 and 62.5 becomes 62. The 100000 wins need more
  // than 16 bits.
  const Case cases[] = {
      {0, 0, "Winning Percentage: None", "False"}, {2, 6, "Winning Percentage: -75", "False"},
      {3, 2, "Winning Percentage: 60", "True"},    {1, 7, "Winning Percentage: -88", "False"},
      {4, 4, "Winning Percentage: 50", "False"},   {5, 3, "Winning Percentage: 62", "True"},
      {1, 2, "Winning Percentage: -67", "False"},  {100000, 0, "Winning Percentage: 100", "True"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.percentage);
    Wins = c.wins;
    Losses = c.losses;
    Press("cmdSystem");
    EXPECT_EQ(Line("Winning Percentage:"), c.percentage);
    EXPECT_EQ(Line("Winning Streak: "), std::string("Winning Streak: ") + c.streak);
  }
}

TEST_F(SystemListingTest, AClickOnTheListingRebuildsItAlsoAfterThePanelClosed) {
  ASSERT_TRUE(OpenPanel());
  Press("cmdSystem");
  Press("cmdHide");
  // The panel must really be unloaded here, or the click below would not show that the listing
  // works without it.
  ASSERT_FALSE(Panel().loaded());
  Wins = 9;
  platform::TheForm<secret::SystemWindow>().control("lblSystem").click();
  EXPECT_EQ(Line("   Wins:"), "   Wins: 9");
  EXPECT_TRUE(platform::TheForm<secret::SystemWindow>().visible());
  EXPECT_FALSE(Panel().loaded());
  KenoControl("cmdSecret").click();
  // The reopened panel starts with an empty status line, not with the text of the earlier press.
  EXPECT_EQ(PanelStatus(), "");
}

}  // namespace
