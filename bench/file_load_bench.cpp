// The time and peak memory of loading the prize file (alone, and in the main
// window's whole start-up, offscreen), the player file and the winning file
// when each is one 100 MB field, 100 MB of line ends, or a 4 GB file of
// zeros that takes no room on the disk (and a good file beside them). Each
// load runs in a process of its own, with its address space capped at 3 GB,
// and prints one line: the reader, the file, the error, the time, how far the
// peak resident memory rose, and the resident memory after the load.
//
//   file_load_bench [folder for the files, default the temporary folder]
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QtGlobal>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/program.h"
#include "engine/errors.h"
#include "engine/game_state.h"
#include "engine/prizes.h"
#include "platform/app.h"
#include "platform/error.h"
#include "secret/number_files.h"

namespace {

namespace fs = std::filesystem;

long long StatusKb(const char* key) {
  std::ifstream in("/proc/self/status");
  std::string line;
  const std::string prefix = std::string(key) + ":";
  while (std::getline(in, line))
    if (line.rfind(prefix, 0) == 0) return std::stoll(line.substr(prefix.size()));
  return -1;
}

void WriteRepeated(const fs::path& path, const std::string& block, int count) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  for (int i = 0; i < count; ++i) out << block;
}

// Readies what the reader needs before the measurement starts.
void Prepare(const std::string& reader, const fs::path& file) {
  if (reader != "start-up") return;
  qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
  static int argc = 1;
  static char name[] = "file_load_bench";
  static char* argv[] = {name, nullptr};
  new platform::Application(argc, argv);
  app::RegisterForms();
  platform::SetPassQuantum(std::chrono::nanoseconds(0));
  platform::SetMessageBoxResponder([](const platform::MessageBoxRequest&) { return platform::kAnswerOk; });
  fs::current_path(file.parent_path());
}

int ReadWith(const std::string& reader, const fs::path& file) {
  if (reader == "start-up") {
    keno::ErrorNumber = 0;
    platform::Dispatch([] { platform::FormNamed("Keno").show(); });
    return keno::ErrorNumber;
  }
  if (reader == "keno.win") {
    keno::SetGamePath(file.parent_path().string());
    keno::ErrorNumber = 0;
    keno::InitializeWinnings();
    return keno::ErrorNumber;
  }
  try {
    platform::TextFileReader in = secret::OpenNumberFile(file.string());
    if (reader == "keno.plr") {
      secret::PlayerFile player;
      return secret::ReadPlayerFile(in, player);
    }
    secret::WinningFile winning{};
    return secret::ReadWinningFile(in, winning);
  } catch (const platform::RuntimeError& e) {
    return e.number();
  }
}

// One load in a child process, so that each peak is its own.
void Measure(const std::string& reader, const std::string& what, const fs::path& file) {
  std::fflush(stdout);
  const pid_t child = fork();
  if (child < 0) return;
  if (child == 0) {
    struct rlimit cap {};
    cap.rlim_cur = cap.rlim_max = 3ull << 30;
    setrlimit(RLIMIT_AS, &cap);
    Prepare(reader, file);
    {
      std::ofstream clear("/proc/self/clear_refs");
      clear << "5";
    }
    const long long before = StatusKb("VmHWM");
    const auto start = std::chrono::steady_clock::now();
    const int error = ReadWith(reader, file);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    const long long peak = StatusKb("VmHWM");
    std::printf("%-9s %-20s error %3d  %9.1f ms  peak +%8.1f MB  resident after %7.1f MB\n", reader.c_str(),
                what.c_str(), error, took.count(), (peak - before) / 1024.0, StatusKb("VmRSS") / 1024.0);
    std::fflush(stdout);
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status)) std::printf("%-9s %-20s ended by signal %d\n", reader.c_str(), what.c_str(), WTERMSIG(status));
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path folder = fs::path(argc > 1 ? argv[1] : fs::temp_directory_path().string()) /
                          ("kenoplay_file_load_" + std::to_string(getpid()));
  fs::create_directories(folder);
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;
  };
  const std::vector<Case> cases = {
      // What a good file costs, for comparison.
      {"good file",
       [](const fs::path& p) {
         std::ofstream out(p, std::ios::binary | std::ios::trunc);
         for (int k = 0; k < 110; ++k) out << (k % 10) + 1 << "\r\n";
       }},
      {"100 MB field", [](const fs::path& p) { WriteRepeated(p, std::string(1 << 20, '9'), 100); }},
      {"100 MB of line ends", [](const fs::path& p) { WriteRepeated(p, std::string(1 << 20, '\n'), 100); }},
      {"4 GB sparse",
       [](const fs::path& p) {
         const int fd = open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
         if (fd >= 0 && ftruncate(fd, off_t{4} << 30) != 0) std::perror("ftruncate");
         if (fd >= 0) close(fd);
       }},
  };
  for (const auto& c : cases) {
    for (const std::string reader : {"keno.win", "start-up", "keno.plr", "keno.sav"}) {
      const fs::path file = folder / (reader == "start-up" ? "keno.win" : reader);
      c.make(file);
      Measure(reader, c.what, file);
      fs::remove(file);
    }
  }
  fs::remove_all(folder);
  return 0;
}
