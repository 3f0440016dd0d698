#pragma once
// Sequential text files: whole numbers read one by one, separated by commas
// or line ends; values written one a line, each ended by carriage return and
// line feed. Failures raise RuntimeError with the platform's error numbers.
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

namespace platform {

// A file is read as far as its values are asked for, a chunk at a time: a
// reader that stops after its values leaves the rest of a long file unread.
class TextFileReader {
 public:
  // Raises kFileNotFound when the file does not exist or cannot be read.
  explicit TextFileReader(const std::string& path);
  // Reads from a text already in memory (used by the fuzz target and tests).
  static TextFileReader FromText(std::string text);

  // The next value as a 32-bit whole number. Blanks and tabs around a value
  // are skipped; a sign is allowed. Raises kInputPastEndOfFile when no value
  // is left, kTypeMismatch when the field is not a whole number and
  // kOverflow when it does not fit in 32 bits.
  std::int32_t ReadInt32();
  // The next field as text, without its separator (the raw form of ReadInt32).
  std::string ReadField();
  // True when nothing but separators is left (reading on to know it).
  bool AtEnd();
  void Close();

 private:
  TextFileReader() = default;
  // Reads the next chunk onto the text; false when the file has no more.
  bool More();
  // Whether only separators are left, reading as far as needed to know.
  bool OnlySeparatorsLeft();
  std::string_view NextField();

  std::ifstream file_;
  bool exhausted_ = true;  // the whole file is in text_
  std::string text_;       // from the first byte not yet consumed, but for pos_
  std::size_t pos_ = 0;
};

class TextFileWriter {
 public:
  // Creates or truncates the file; raises kPathFileAccessError when it cannot.
  explicit TextFileWriter(const std::string& path);
  // Writes the text and a carriage return and line feed.
  void WriteLine(std::string_view text);
  void Close();

 private:
  std::ofstream out_;
  std::string path_;
};

// Joins a folder and a file name with the platform's separator.
std::string JoinPath(std::string_view folder, std::string_view file);

// The current working folder.
std::string CurrentFolder();

}  // namespace platform
