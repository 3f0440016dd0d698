#include "platform/memory_status.h"

#include <sys/resource.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

namespace platform {

namespace {

constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();

// The value of a "Key:   1234 kB" line in bytes; 0 when the key is missing
// or its number is malformed or too large.
std::uint64_t Field(std::string_view text, std::string_view key) {
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    std::string_view line = text.substr(at, end - at);
    at = end + 1;
    if (line.size() <= key.size() || line.substr(0, key.size()) != key || line[key.size()] != ':') continue;
    line.remove_prefix(key.size() + 1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    std::uint64_t n = 0;
    std::size_t digits = 0;
    for (; digits < line.size() && line[digits] >= '0' && line[digits] <= '9'; ++digits) {
      const std::uint64_t d = static_cast<std::uint64_t>(line[digits] - '0');
      if (n > (kMax - d) / 10) return 0;
      n = n * 10 + d;
    }
    if (digits == 0) return 0;
    std::string_view unit = line.substr(digits);
    while (!unit.empty() && (unit.front() == ' ' || unit.front() == '\t')) unit.remove_prefix(1);
    while (!unit.empty() && (unit.back() == ' ' || unit.back() == '\r')) unit.remove_suffix(1);
    if (unit.empty()) return n;
    if (unit != "kB" || n > kMax / 1024) return 0;
    return n * 1024;
  }
  return 0;
}

std::string ReadWhole(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The address space of the process: its limit when one is set, else what
// the kernel gives a user process (47 bits on 64-bit machines, less the top
// page; 3 GiB on 32-bit ones).
std::uint64_t AddressSpace() {
  rlimit limit{};
  if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
    return static_cast<std::uint64_t>(limit.rlim_cur);
  return sizeof(void*) == 8 ? 0x7FFFFFFFF000ULL : 0xC0000000ULL;
}

}  // namespace

void ReadMemoryStatus(std::string_view meminfo, std::string_view selfStatus, std::uint64_t addressSpace,
                      MEMORYSTATUS& status) {
  const std::uint64_t total = Field(meminfo, "MemTotal");
  const std::uint64_t avail = std::min(Field(meminfo, "MemAvailable"), total);
  status.dwTotalPhys = total;
  status.dwAvailPhys = avail;
  // The share in use, to the nearest percent, in 128 bits so that no count
  // overflows the product.
  using Wide = unsigned __int128;
  status.dwMemoryLoad =
      total == 0 ? 0 : static_cast<std::uint64_t>((Wide{total - avail} * 100 + total / 2) / total);
  const std::uint64_t swap = Field(meminfo, "SwapTotal");
  status.dwTotalPageFile = swap;
  status.dwAvailPageFile = std::min(Field(meminfo, "SwapFree"), swap);
  const std::uint64_t used = Field(selfStatus, "VmSize");
  status.dwTotalVirtual = addressSpace;
  status.dwAvailVirtual = addressSpace > used ? addressSpace - used : 0;
}

void GlobalMemoryStatus(MEMORYSTATUS& status) {
  ReadMemoryStatus(ReadWhole("/proc/meminfo"), ReadWhole("/proc/self/status"), AddressSpace(), status);
}

}  // namespace platform
