#pragma once
// The machine's memory as the Information window reports it, read from
// Linux: /proc/meminfo for physical memory and swap (the page file), the
// process's address-space limit and /proc/self/status for virtual memory.
// The counts are 64-bit: a machine with more than 4 GiB overflows 32 bits.
#include <cstdint>
#include <string_view>

namespace platform {

struct MEMORYSTATUS {
  std::uint32_t dwLength = 0;         // size of the record, set by the caller
  std::uint64_t dwMemoryLoad = 0;     // physical memory in use, percent
  std::uint64_t dwTotalPhys = 0;      // bytes
  std::uint64_t dwAvailPhys = 0;
  std::uint64_t dwTotalPageFile = 0;  // swap
  std::uint64_t dwAvailPageFile = 0;
  std::uint64_t dwTotalVirtual = 0;   // the process's address space
  std::uint64_t dwAvailVirtual = 0;
};

// Fills the record from the running system; a value that cannot be read is 0.
void GlobalMemoryStatus(MEMORYSTATUS& status);

// The reader behind it, on the texts of /proc/meminfo and /proc/self/status
// and the process's address-space size in bytes (0 when unknown).
void ReadMemoryStatus(std::string_view meminfo, std::string_view selfStatus, std::uint64_t addressSpace,
                      MEMORYSTATUS& status);

}  // namespace platform
