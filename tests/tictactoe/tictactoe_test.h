#pragma once
// The tic tac toe window opened on a started keno game, its status line
// recorded, boards given as nine characters ("X.O......", "." empty).
#include <string>
#include <vector>

#include "engine/status.h"
#include "platform/app.h"
#include "tests/support/keno_test.h"
#include "tests/support/passes.h"
#include "tictactoe/tictactoe_window.h"

namespace testing_support {

class TicTacToeTest : public KenoTest {
 protected:
  void SetUp() override {
    KenoTest::SetUp();
    onCaption = [this](const platform::Control& c, const std::string& text) {
      if (c.name() == "lblSimulation" && c.form().name() == tictactoe::TicTacToeWindow::kName) {
        simulation.push_back(text);
        if (onSimulation) onSimulation(text);
      }
    };
  }

  // Opens the window as its openers do, then shortens every wait to one pass
  // and forgets what the opening showed.
  void Open() {
    ASSERT_TRUE(StartGame());
    ASSERT_TRUE(Run([] { platform::TheForm<tictactoe::TicTacToeWindow>().show(); }));
    keno::SystemDelayInterval = 1;
    boxes.clear();
    simulation.clear();
  }

  static tictactoe::TicTacToeWindow& Game() {
    return platform::TheForm<tictactoe::TicTacToeWindow>();
  }
  static platform::Control& C(const char* name) { return Game().control(name); }
  static platform::Control& Square(int i) { return Game().control("cmdBoard", i); }
  static std::string Caption(const char* name) { return C(name).caption(); }

  // The board as nine characters, "." for an empty square.
  static void SetBoard(const std::string& cells) {
    for (int i = 0; i < 9; ++i) Square(i).setCaption(cells[i] == '.' ? "" : std::string(1, cells[i]));
  }
  static std::string Board() {
    std::string cells;
    for (int i = 0; i < 9; ++i) cells += Square(i).caption().empty() ? "." : Square(i).caption();
    return cells;
  }
  // A check box clicked by the user: its value turns over, then Click.
  static void Toggle(const char* box) {
    platform::Control& c = C(box);
    Run([&] { c.userSetValue(c.value() == platform::kChecked ? platform::kUnchecked : platform::kChecked); });
  }
  static std::vector<int> Counts() {
    return {std::stoi(Caption("lblPlayerX")), std::stoi(Caption("lblPlayerO")), std::stoi(Caption("lblPlayerT"))};
  }
  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const auto& b : boxes) texts.push_back(b.text);
    return texts;
  }
  // Passes of the message loop that a handler takes.
  static int PassesOf(const std::function<void()>& handler) {
    PassCounter counter;
    Run(handler);
    return counter.passes();
  }

  // Every caption of the window's status line, in order.
  std::vector<std::string> simulation;
  std::function<void(const std::string&)> onSimulation;
};

}  // namespace testing_support
