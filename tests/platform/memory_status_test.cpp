// The memory status reader on sample texts of /proc/meminfo and
// /proc/self/status, and the status of the running machine.
#include "platform/memory_status.h"

#include <gtest/gtest.h>

namespace {

using platform::MEMORYSTATUS;

const char* const kMeminfo =
    "MemTotal:       16309480 kB\n"
    "MemFree:         1203300 kB\n"
    "MemAvailable:    8154740 kB\n"
    "Buffers:          400000 kB\n"
    "SwapCached:            0 kB\n"
    "SwapTotal:       2097148 kB\n"
    "SwapFree:        2097000 kB\n";

const char* const kSelfStatus =
    "Name:\tkenoplay\n"
    "VmPeak:\t  900000 kB\n"
    "VmSize:\t  812345 kB\n"
    "VmRSS:\t   61234 kB\n";

TEST(MemoryStatusTest, ReadsPhysicalSwapAndVirtualInBytes) {
  MEMORYSTATUS s;
  platform::ReadMemoryStatus(kMeminfo, kSelfStatus, 1ULL << 40, s);
  EXPECT_EQ(s.dwTotalPhys, 16309480ULL * 1024);
  EXPECT_EQ(s.dwAvailPhys, 8154740ULL * 1024);
  EXPECT_EQ(s.dwMemoryLoad, 50u);
  EXPECT_EQ(s.dwTotalPageFile, 2097148ULL * 1024);
  EXPECT_EQ(s.dwAvailPageFile, 2097000ULL * 1024);
  EXPECT_EQ(s.dwTotalVirtual, 1ULL << 40);
  EXPECT_EQ(s.dwAvailVirtual, (1ULL << 40) - 812345ULL * 1024);
}

TEST(MemoryStatusTest, WhatCannotBeReadIsZero) {
  struct Case {
    const char* meminfo;
    const char* status;
    std::uint64_t space;
    MEMORYSTATUS expected;
  };
  const Case cases[] = {
      {"", "", 0, {}},
      // Keys that only begin like the real ones, numbers without digits,
      // units other than kB and numbers past 64 bits.
      {"MemTotalX: 5 kB\nMemTotal: kB\nSwapTotal: 12 MB\nSwapFree: 99999999999999999999 kB\n", "VmSize: x", 0, {}},
      // Available memory beyond the total is capped; an address space below
      // the process's size leaves nothing available.
      {"MemTotal: 100 kB\nMemAvailable: 200 kB\n", "VmSize: 8 kB\n", 4096,
       {0, 0, 102400, 102400, 0, 0, 4096, 0}},
      // A line without a unit is in bytes; CR LF line ends are read too.
      {"MemTotal:\t1000\r\nMemAvailable: 250\r\n", "", 0, {0, 75, 1000, 250, 0, 0, 0, 0}},
      // A count too large for the load's product does not overflow it.
      {"MemTotal: 18446744073709551615\nMemAvailable: 0\n", "", 0, {0, 100, 18446744073709551615ULL, 0, 0, 0, 0, 0}},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(n++);
    MEMORYSTATUS s;
    platform::ReadMemoryStatus(c.meminfo, c.status, c.space, s);
    EXPECT_EQ(s.dwMemoryLoad, c.expected.dwMemoryLoad);
    EXPECT_EQ(s.dwTotalPhys, c.expected.dwTotalPhys);
    EXPECT_EQ(s.dwAvailPhys, c.expected.dwAvailPhys);
    EXPECT_EQ(s.dwTotalPageFile, c.expected.dwTotalPageFile);
    EXPECT_EQ(s.dwAvailPageFile, c.expected.dwAvailPageFile);
    EXPECT_EQ(s.dwTotalVirtual, c.expected.dwTotalVirtual);
    EXPECT_EQ(s.dwAvailVirtual, c.expected.dwAvailVirtual);
  }
}

TEST(MemoryStatusTest, TheRunningMachineHasMemoryInUse) {
  MEMORYSTATUS s;
  s.dwLength = 32;
  platform::GlobalMemoryStatus(s);
  EXPECT_EQ(s.dwLength, 32u);
  EXPECT_GT(s.dwTotalPhys, 0u);
  EXPECT_LE(s.dwAvailPhys, s.dwTotalPhys);
  EXPECT_LE(s.dwMemoryLoad, 100u);
  EXPECT_GT(s.dwTotalVirtual, s.dwAvailVirtual) << "the test itself uses address space";
}

}  // namespace
