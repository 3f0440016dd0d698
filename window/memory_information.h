#pragma once
// The memory report of the Information window: the machine's memory status,
// one report line per count, each ended by CR LF.
#include <string>

#include "platform/control.h"
#include "platform/memory_status.h"

namespace window {

using platform::MEMORYSTATUS;

struct MemoryInformation {
  std::string MemoryLoad;
  std::string TotalPhysical;
  std::string AvailablePhysical;
  std::string TotalPageFile;
  std::string AvailablePageFile;
  std::string TotalVirtual;
  std::string AvailableVirtual;
};

MEMORYSTATUS GetMemoryStatus();
MemoryInformation FormatMemoryInformation(const MEMORYSTATUS& status);
MemoryInformation GetMemoryInformation();
// Appends the heading and the seven lines to the text box.
void ShowMemoryInformation(platform::Control& txtDestination, const MemoryInformation& info);

}  // namespace window
