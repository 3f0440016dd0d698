#pragma once
// Large files for the readers' tests, and the memory and reading they cost,
// read from the process itself (Linux), not timed.
#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <string>

namespace testing_support {

// Writes `count` copies of `block` after `head`, a block at a time.
inline void WriteRepeated(const std::string& path, const std::string& head, const std::string& block,
                          std::size_t count, const std::string& tail = "") {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << head;
  for (std::size_t i = 0; i < count; ++i) out << block;
  out << tail;
}

// A file of `size` zero bytes that takes no room on the disk; false when the
// file system cannot make one.
inline bool WriteSparse(const std::string& path, off_t size) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  const bool made = ::ftruncate(fd, size) == 0;
  ::close(fd);
  return made;
}

// A field of /proc/self/status or /proc/self/io, or -1.
inline long long ProcValue(const char* file, const std::string& key) {
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(key, 0) == 0) return std::stoll(line.substr(key.size()));
  return -1;
}

struct Cost {
  long long peakGrowthKb = -1;  // how far the peak resident memory rose
  long long bytesRead = -1;     // read from files
};

// What `action` costs; the fields stay -1 where the system cannot say
// (the peak is reset through /proc/self/clear_refs first).
inline Cost CostOf(const std::function<void()>& action) {
  Cost cost;
  bool peakReset = false;
  {
    std::ofstream clear("/proc/self/clear_refs");
    peakReset = clear && (clear << "5").flush();
  }
  const long long peakBefore = ProcValue("/proc/self/status", "VmHWM:");
  const long long readBefore = ProcValue("/proc/self/io", "rchar:");
  action();
  const long long peakAfter = ProcValue("/proc/self/status", "VmHWM:");
  const long long readAfter = ProcValue("/proc/self/io", "rchar:");
  if (peakReset && peakBefore >= 0 && peakAfter >= 0) cost.peakGrowthKb = peakAfter - peakBefore;
  if (readBefore >= 0 && readAfter >= 0) cost.bytesRead = readAfter - readBefore;
  return cost;
}

}  // namespace testing_support
