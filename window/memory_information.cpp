/*
 * Turns the machine's memory status into report text and appends it to a text box. A status record
 * is read first, its counts become bracketed lines, and the display step joins those lines behind
 * a heading. Formatting uses only the record passed in, so it can run on one filled by hand.
 */
#include "window/memory_information.h"

#include <cstdint>

#include "engine/game_state.h"
#include "platform/convert.h"

namespace window {

namespace {

const char* const kLineEnd = "\r\n";

std::string Bytes(const char* label, std::uint64_t count) {
  // The label brings the opening bracket and this adds the closing one, so a label must end in
  // "[".
  return std::string(label) + platform::FormatUnsignedThousands(count) + " bytes]" + kLineEnd;
}

}  // namespace

MEMORYSTATUS GetMemoryStatus() {
  MEMORYSTATUS status;
  // By Win32 convention the caller states the record's size before the call; 32 bytes are eight
  // 4-byte fields.
  status.dwLength = 32;
  platform::GlobalMemoryStatus(status);
  return status;
}

MemoryInformation FormatMemoryInformation(const MEMORYSTATUS& status) {
  MemoryInformation info;
  // A load is a percentage; only a malformed record holds more.
  info.MemoryLoad = "Current memory load: [" + std::to_string(status.dwMemoryLoad) + "%]" + kLineEnd;
  info.TotalPhysical = Bytes("Total physical memory: [", status.dwTotalPhys);
  info.AvailablePhysical = Bytes("Available physical memory: [", status.dwAvailPhys);
  info.TotalPageFile = Bytes("Total page file: [", status.dwTotalPageFile);
  info.AvailablePageFile = Bytes("Available page file: [", status.dwAvailPageFile);
  info.TotalVirtual = Bytes("Total virtual memory: [", status.dwTotalVirtual);
  info.AvailableVirtual = Bytes("Available virtual memory: [", status.dwAvailVirtual);
  return info;
}

MemoryInformation GetMemoryInformation() { return FormatMemoryInformation(GetMemoryStatus()); }

void ShowMemoryInformation(platform::Control& txtDestination, const MemoryInformation& info) {
  // The old text is put back in front, so repeated calls stack their reports.
  txtDestination.setText(txtDestination.text() + kLineEnd + "Memory information: " + kLineEnd + kLineEnd +
                         info.MemoryLoad + info.TotalPhysical + info.AvailablePhysical + info.TotalPageFile +
                         info.AvailablePageFile + info.TotalVirtual + info.AvailableVirtual);
}

}  // namespace window
