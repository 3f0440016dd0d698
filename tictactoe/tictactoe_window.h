#pragma once
// The tic tac toe window "frmTicTacToe". It keeps its game in its controls:
// the board in the nine squares' captions, the mark to move in the turn
// label, the statistics in label captions. Every progress text on its status
// line and every read of the turn is followed by the system wait, so the
// delay bar paces the computer player and continuous play.
#include <array>
#include <string>
#include <string_view>

#include "engine/types.h"
#include "platform/form.h"
#include "tictactoe/board.h"

namespace tictactoe {

using keno::Flag;
using keno::Int16;
using keno::Int32;

inline constexpr char kOnePlayer[] = "[Regular Mode, One Player]";
inline constexpr char kTwoPlayers[] = "[Regular Mode, Two Players]";
inline constexpr char kContinuous[] = "[Continuous Play Mode, Zero Players]";
inline constexpr char kDeathMode[] = "[Death Mode]";

// Element k - 1 is the square of square number k.
using Sqrz = std::array<platform::Control*, 9>;

class TicTacToeWindow : public platform::Form {
 public:
  static constexpr std::string_view kName = "frmTicTacToe";
  TicTacToeWindow();

  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int cause) override;

  // ---- Board, marks and the winner test ----
  Int16 BaseZero(Int16 what) const { return static_cast<Int16>(what - 1); }
  Int16 BaseOne(Int16 what) const { return static_cast<Int16>(what + 1); }
  Flag SquareEmpty(Int16 where);
  Flag Occupied(Int16 where);
  std::string Player(Int16 where);
  void SetSpace(Int16 index);
  void ClearSpace(Int16 index);
  std::string ActiveTurn();
  std::string OppositeTurn();
  static std::string RawString(const std::string& instring);
  static std::string RawValue(Int16 number);
  Sqrz Squares();
  std::string CheckWin(const Sqrz& squares) const;

  // ---- Modes and game flow ----
  std::string GetMode() const { return Mode; }
  void SetMode(const std::string& whatmode);
  void ShowGameMode();
  void SetPlayer(const std::string& whom);
  void SetComputer(const std::string& whom);
  std::string GetOppositeTurn();

  // ---- Computer player ----
  Int16 GetDifficulty() const { return Difficulty; }
  void SetDifficulty(Int16 level);
  void InitializeNearWins();
  Int16 GetFirstPosition(Int16 what) const { return static_cast<Int16>(what / 10); }
  Int16 GetSecondPosition(Int16 what) const { return static_cast<Int16>(what - (what / 10) * 10); }
  Int16 GetThirdPosition(Int16 what) { return LastThird(what); }
  Int16 LastThird(Int16 where);
  Int16 RawChance(Int16 where) const;
  std::string ShowNearWin(Int16 what) const;
  std::string ShowWinning(Int16 what);
  std::string ShowBlock(Int16 what);
  Flag FindNearingWin(Int16 what);
  Flag NearingWin(Int16 what);
  Flag FindOpenStart(Int16 what);
  Int16 FindWin();
  Int16 FindBlock();
  Int16 FindBasicBlock();
  Int16 FindWinStart();
  Int16 FindDoubleWhammyStart();
  std::string FindUnstopped();
  Int16 FindBestRawChance();
  Int16 FindFairMoveAttack();
  Int16 FindGoodMoveAttack();
  // Members nothing in the game calls.
  Int16 dec(Int16 what) const { return static_cast<Int16>(what - 1); }
  Int16 inc(Int16 what) const { return static_cast<Int16>(what + 1); }
  Flag CanBlock(Int16 where);
  Int16 FindNextEmpty(Int16 start);
  Int16 FindNextOccupied(Int16 start);
  static Int16 NearWinStringToInteger(const std::string& what);
  std::string NearWinIntegerToString(Int16 what) const;
  Flag NearingWinString(const std::string& which, Int16 position);
  Flag SquareFriendly(Int16 where, const std::string& which);
  void StraightJackMove(const std::string& player_);
  Int16 NumberComboSquares(Int16 where) const;
  Int16 NumberAdjacentSquares(Int16 where) const;
  Int16 FindGoodMoveDefense();
  Int16 FindDoubleWhammy();
  Int16 FindRandomMove();
  void InitializePlaySystem();

  // ---- Statistics, status line and delay bar ----
  void CalculatePercents();
  void InitializePercents();
  void NextGame();
  void UpdateSimulationStatus(const std::string& status);
  void ClearSimulationStatus();
  Flag DebugMode() const { return keno::kTrue; }

  // ---- Moves, game end and continuous play ----
  void Computer_Player();
  void cmdBoard_Click(Int16 index);
  void SimPrep();
  Int16 FindDumbMove();
  void NewGame();

  // Variables of the window, as a new opening sets them.
  std::string Mode;
  Flag KeepScores = keno::kFalse;
  std::string ComputerMark;
  std::string PlayerMark;
  std::string GameResult = " ";  // one character
  Int16 Difficulty = 0;
  std::array<Int16, 37> NearWins{};
  std::array<std::array<Flag, 9>, 9> PlaySystemTable{};

 private:
  // Handlers.
  void Load();
  void hsbDelay_Change();
  void chkComputer_Click();
  void cmdNew_Click();
  void cmdClear_Click();
  void cmdDone_Click();
  void lblWinner_Click();
  void lblGame_MouseDown(int button, int shift);
  void cmdHideStatus_Click();
  void cmdHideTurn_Click();
  void cmdHideBoard_Click();
  void cmdHideStats_Click();
  void cmdComputer_Click();
  void cmdChangeTurn_Click();
  void cmdBurnTurn_Click();
  void cmdBoard_KeyPress(int& keyAscii);
  void cmdBoard_MouseDown(Int16 index, int button, int shift);
  void lblTurn_MouseDown(int button, int shift);
  void cmdSimulation_Click();
  void tmrTicTacToe_Timer();

  void InitializePlay();
  void InitializeBoard();
  void ResetScores();
  void LockBoard();
  void EnlargeMarks(const std::string& mark);
  void EnlargeAllMarks();
  void BoardEnding(const std::string& result);
  void ComputerEnding(const std::string& result);
  void ComputerMoveSteps();
  std::string FlipTurn(const std::string& turn);

  // The computer player's view of the window (computer_player.cpp).
  friend class WindowSeat;
  // The board as the squares hold it now.
  Board ReadBoard() const;

  // Controls the game's hot paths use, bound once when the window is built.
  struct Bound {
    Sqrz squares{};
    platform::Control* turn = nullptr;        // lblTurn
    platform::Control* simulation = nullptr;  // lblSimulation
    platform::Control* continuous = nullptr;  // chkSimulation
    platform::Control* computer = nullptr;    // chkComputer
    platform::Control* status = nullptr;      // lblStatus
    platform::Control* newGame = nullptr;     // cmdNew
    platform::Control* burnTurn = nullptr;    // cmdBurnTurn
    platform::Control* changeTurn = nullptr;  // cmdChangeTurn
    // The statistics: lblGame; lblPlayerX, lblPlayerO, lblPlayerT and their
    // shares lblXPercent, lblOPercent, lblTPercent; lblWinner.
    platform::Control* game = nullptr;
    std::array<platform::Control*, 3> counts{};
    std::array<platform::Control*, 3> shares{};
    platform::Control* winner = nullptr;
  } bound_;
  // The count of a game's result: "X", "O" or the ties.
  platform::Control& CountOf(const std::string& result) const;

  // The square of a button index; an index outside 0..8 is a run-time error.
  platform::Control& Square(int index) const;
  // Every square empty, usable and at the normal size of its mark.
  void EmptySquares();
  void RaiseCount(platform::Control& count);
  // A progress text: written to the status line, then the system wait.
  void Progress(const std::string& text);
  // The system wait, then the check that this opening still stands.
  void Wait();
  // One pass of the message loop, then the same check.
  void Events();
  void Box(const std::string& text, int style, const std::string& title);
  // Leaves the running procedure when the window was closed (or closed and
  // opened again) while it waited: it writes nothing more.
  void StillOpen() const;
  // Runs a handler of this window; a procedure left by StillOpen ends here.
  template <class F>
  void Handle(F&& body);

  // Sets a flag for the length of a procedure and clears it at the end,
  // unless the window was opened again meanwhile: a later opening has its own.
  struct ScopedFlag {
    ScopedFlag(TicTacToeWindow& owner, bool& target) : w(owner), flag(target), opening(owner.opening_) {
      target = true;
    }
    ~ScopedFlag() {
      if (w.opening_ == opening) flag = false;
    }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;
    TicTacToeWindow& w;
    bool& flag;
    int opening;
  };

  // Counts the openings, so that a procedure interrupted by a close knows it.
  int opening_ = 0;
  int entered_ = 0;
  int depth_ = 0;
  // One piece of computer play at a time; New Game is not re-entered.
  bool computerMoving_ = false;
  bool running_ = false;
  bool renewing_ = false;
};

// Thrown by StillOpen; caught where the handler began.
struct WindowClosed {};

template <class F>
void TicTacToeWindow::Handle(F&& body) {
  const int outer = entered_;
  entered_ = opening_;
  ++depth_;
  try {
    body();
  } catch (const WindowClosed&) {
  } catch (...) {
    --depth_;
    entered_ = depth_ ? outer : opening_;
    throw;
  }
  --depth_;
  // Outside every handler, code that calls the window works on this opening.
  entered_ = depth_ ? outer : opening_;
}

}  // namespace tictactoe
