// The tic tac toe window: its whole opening, bare and at the pace a user
// sees; the computer's move choice per level; continuous games per second.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "app/program.h"
#include "engine/status.h"
#include "platform/app.h"
#include "platform/random.h"
#include "tictactoe/tictactoe_window.h"

namespace {

using tictactoe::TicTacToeWindow;

TicTacToeWindow& Game() { return platform::TheForm<TicTacToeWindow>(); }

void Fresh() {
  platform::ResetForTests();
  app::ResetProgramState();
  app::RegisterForms();
}

// A pass quantum for the length of a benchmark.
struct Quantum {
  explicit Quantum(std::chrono::nanoseconds q) : old(platform::PassQuantum()) { platform::SetPassQuantum(q); }
  ~Quantum() { platform::SetPassQuantum(old); }
  std::chrono::nanoseconds old;
};

void Open() {
  platform::Dispatch([] { platform::TheForm<tictactoe::TicTacToeWindow>().show(); });
}

// The whole Load: nine texts, each held for the bar's 2500 passes.
void BM_OpenWindow(benchmark::State& state) {
  Quantum quantum{std::chrono::nanoseconds(state.range(0))};
  for (auto _ : state) {
    state.PauseTiming();
    Fresh();
    state.ResumeTiming();
    Open();
  }
  Fresh();
}
BENCHMARK(BM_OpenWindow)->Arg(0)->Unit(benchmark::kMillisecond);
// At the default quantum (0.1 ms) with the bar at 2500: what a user waits
// before the first move.
BENCHMARK(BM_OpenWindow)->Arg(100'000)->Unit(benchmark::kMillisecond)->Iterations(2);

void SetBoard(const std::string& cells) {
  for (int i = 0; i < 9; ++i)
    Game().control("cmdBoard", i).setCaption(cells[i] == '.' ? "" : std::string(1, cells[i]));
}

// One move choice for "O", waits at 0: level 0 to 3 on an empty board and on
// a board where the block leaves a second threat (the strategic check).
void BM_MoveChoice(benchmark::State& state) {
  Fresh();
  Open();
  keno::SystemDelayInterval = 0;
  TicTacToeWindow& w = Game();
  const auto level = static_cast<keno::Int16>(state.range(0));
  w.Difficulty = level;
  SetBoard(state.range(1) ? "XX.XO..O." : ".........");
  w.control("lblTurn").setCaption("O");
  keno::Int16 move = 0;
  for (auto _ : state) {
    platform::Dispatch([&] { move = level <= 0 ? w.FindFairMoveAttack() : w.FindGoodMoveAttack(); });
    benchmark::DoNotOptimize(move);
  }
  Fresh();
}
BENCHMARK(BM_MoveChoice)->ArgsProduct({{0, 1, 2, 3}, {0, 1}})->Unit(benchmark::kMicrosecond);

// A level-1 first move from its 122 waits at the default quantum and bar 2500.
void BM_FirstMoveAtUserPace(benchmark::State& state) {
  Fresh();
  Open();
  Quantum quantum{std::chrono::microseconds(100)};
  keno::SystemDelayInterval = 2500;
  TicTacToeWindow& w = Game();
  w.Difficulty = 1;
  w.control("lblTurn").setCaption("O");
  for (auto _ : state) platform::Dispatch([&] { benchmark::DoNotOptimize(w.FindGoodMoveAttack()); });
  Fresh();
}
BENCHMARK(BM_FirstMoveAtUserPace)->Unit(benchmark::kSecond)->Iterations(1);

// Continuous play with the bar and the quantum at 0: games per second. The
// run is ended from its own status line after a fixed number of games.
void BM_ContinuousGames(benchmark::State& state) {
  Fresh();
  Open();
  TicTacToeWindow& w = Game();
  platform::Control& bar = w.control("hsbDelay");
  constexpr int kGames = 200;
  long long games = 0;
  for (auto _ : state) {
    int finished = 0;
    platform::SetCaptionObserver([&](const platform::Control& c, const std::string& text) {
      if (c.name() == "lblSimulation" && text.rfind("Game # ", 0) == 0 && ++finished == kGames)
        w.control("chkSimulation").setValueWithoutClick(platform::kUnchecked);
    });
    platform::Dispatch([&] {
      bar.setValue(0);
      w.control("chkSimulation").setValueWithoutClick(platform::kChecked);
      w.control("cmdSimulation").click();
    });
    platform::SetCaptionObserver(nullptr);
    games += finished;
  }
  state.counters["games/s"] = benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
  Fresh();
}
BENCHMARK(BM_ContinuousGames)->Unit(benchmark::kMillisecond);

}  // namespace
