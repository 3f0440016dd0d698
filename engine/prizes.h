#pragma once
// The prize table and its file.
namespace keno {

// Reads keno.win from GamePath into KenoPrize. A missing file is reported
// through ErrorHandler; any failure stops the reading, keeping the cells
// read so far.
void InitializeWinnings();

}  // namespace keno
