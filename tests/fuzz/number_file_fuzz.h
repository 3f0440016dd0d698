#pragma once
// What the two number file harnesses share: the input read as text in memory
// and as the file on disk that the panel opens, which must read alike.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/error.h"
#include "platform/textfile.h"
#include "secret/number_files.h"

namespace number_file_fuzz {

// One file for the whole run, rewritten for each input.
inline const std::string& FilePath() {
  static const std::string path = [] {
    char name[] = "/tmp/number_file_fuzz_XXXXXX";
    const int fd = mkstemp(name);
    if (fd < 0) std::abort();
    close(fd);
    return std::string(name);
  }();
  return path;
}

// Only the errors a bad file can cause may come back.
inline void CheckError(int error) {
  if (error != 0 && error != platform::kOverflow && error != platform::kTypeMismatch &&
      error != platform::kInputPastEndOfFile && error != platform::kSubscriptOutOfRange) {
    __builtin_trap();
  }
}

// Reads the text with read(reader, file) from memory and from disk; both
// readings must agree. Returns the error of the reading.
template <class File, class Read>
int ReadBoth(const std::string& text, File& fromText, File& fromFile, Read read) {
  auto inText = platform::TextFileReader::FromText(text);
  const int textError = read(inText, fromText);
  CheckError(textError);

  std::FILE* out = std::fopen(FilePath().c_str(), "wb");
  if (!out || std::fwrite(text.data(), 1, text.size(), out) != text.size() || std::fclose(out) != 0) std::abort();
  int fileError = 0;
  try {
    platform::TextFileReader inFile = secret::OpenNumberFile(FilePath());
    fileError = read(inFile, fromFile);
    inFile.Close();
  } catch (const platform::RuntimeError&) {
    __builtin_trap();  // the file exists and is readable
  }
  if (fileError != textError) __builtin_trap();
  return textError;
}

}  // namespace number_file_fuzz
