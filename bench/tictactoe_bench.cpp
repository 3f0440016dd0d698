// The tic tac toe window: its whole opening, bare and at the pace a user
// sees; the computer's move choice per level, beside the bare search of the
// same tables on a plain board; continuous games per second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>

#include "app/program.h"
#include "engine/status.h"
#include "platform/app.h"
#include "platform/random.h"
#include "tictactoe/move_chooser.h"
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

// The boards of the move choice: empty, and one where the block leaves a
// second threat (the strategic check).
const char* BoardOf(std::int64_t which) { return which ? "XX.XO..O." : "........."; }

// The computer player's seat with no window: the board and the turn as
// given, nothing shown, no wait.
class BareSeat final : public tictactoe::Seat {
 public:
  BareSeat(const std::string& cells, keno::Int16 level) : level_(level) {
    for (size_t i = 0; i < 9; ++i)
      board_[i] = cells[i] == 'X' ? tictactoe::Mark::X : cells[i] == 'O' ? tictactoe::Mark::O : tictactoe::Mark::None;
  }
  const tictactoe::Board& board() const override { return board_; }
  tictactoe::Mark ReadTurn() override { return tictactoe::Mark::O; }
  void Show(const std::string& text) override { benchmark::DoNotOptimize(text.data()); }
  void Alarm(const std::string&) override {}
  void Place(int index, tictactoe::Mark mark) override { board_[static_cast<size_t>(index)] = mark; }
  keno::Int16 Level() const override { return level_; }

 private:
  tictactoe::Board board_{};
  keno::Int16 level_;
};

keno::Int16 BareChoice(const std::string& cells, keno::Int16 level) {
  BareSeat seat(cells, level);
  tictactoe::MoveChooser chooser(seat, tictactoe::kNearWins);
  return level <= 0 ? chooser.FindFairMoveAttack() : chooser.FindGoodMoveAttack();
}

// Nanoseconds of one bare search, the best of a few rounds.
double BareNanoseconds(const std::string& cells, keno::Int16 level) {
  using Clock = std::chrono::steady_clock;
  constexpr int kRuns = 20000;
  double best = 1e18;
  for (int round = 0; round < 5; ++round) {
    const auto start = Clock::now();
    for (int i = 0; i < kRuns; ++i) benchmark::DoNotOptimize(BareChoice(cells, level));
    best = std::min(best, std::chrono::duration<double, std::nano>(Clock::now() - start).count() / kRuns);
  }
  return best;
}

// The same searches on a plain board, nothing shown and no wait.
void BM_BareSearch(benchmark::State& state) {
  const auto level = static_cast<keno::Int16>(state.range(0));
  const std::string cells = BoardOf(state.range(1));
  for (auto _ : state) benchmark::DoNotOptimize(BareChoice(cells, level));
}
BENCHMARK(BM_BareSearch)->ArgsProduct({{0, 1, 2, 3}, {0, 1}})->Unit(benchmark::kMicrosecond);

// One move choice for "O", waits at 0: level 0 to 3 on an empty board and on
// a board where the block leaves a second threat (the strategic check).
// "x bare" is its time over that of the bare search of the same case.
void BM_MoveChoice(benchmark::State& state) {
  Fresh();
  Open();
  keno::SystemDelayInterval = 0;
  TicTacToeWindow& w = Game();
  const auto level = static_cast<keno::Int16>(state.range(0));
  w.Difficulty = level;
  SetBoard(BoardOf(state.range(1)));
  w.control("lblTurn").setCaption("O");
  keno::Int16 move = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    platform::Dispatch([&] { move = level <= 0 ? w.FindFairMoveAttack() : w.FindGoodMoveAttack(); });
    benchmark::DoNotOptimize(move);
  }
  const double each = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() /
                      static_cast<double>(state.iterations());
  state.counters["x bare"] = each / BareNanoseconds(BoardOf(state.range(1)), level);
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
