#pragma once
// Sequential text files: whole numbers read one by one, separated by commas
// or line ends; values written one a line, each ended by carriage return and
// line feed. Failures raise RuntimeError with the platform's error numbers.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

// A file is read as far as its values are asked for, a chunk at a time, and
// nothing of it is held beyond the chunk being read: a field of any length
// and a run of separators of any length cost the same small, fixed memory.
class TextFileReader {
 public:
  // Raises kFileNotFound when nothing is at the path, and
  // kPathFileAccessError when something is there that cannot be read as a
  // file (no permission to read it, a folder, a pipe or a device). Opening
  // never waits for a pipe or a device.
  explicit TextFileReader(const std::string& path);
  // Reads from a text already in memory (used by the fuzz target and tests).
  static TextFileReader FromText(std::string text);

  TextFileReader(TextFileReader&& other) noexcept;
  TextFileReader& operator=(TextFileReader&& other) noexcept;
  TextFileReader(const TextFileReader&) = delete;
  TextFileReader& operator=(const TextFileReader&) = delete;
  ~TextFileReader();

  // The next value as a 32-bit whole number. Blanks and tabs around a value
  // are skipped; a sign is allowed. Raises kInputPastEndOfFile when no value
  // is left, kTypeMismatch when the field is not a whole number and
  // kOverflow when it does not fit in 32 bits. A field found bad is left at
  // once: the rest of it is skipped, unread, by the next read.
  std::int32_t ReadInt32();
  // The next field as text, without its separator and the blanks around it
  // (the raw form of ReadInt32); a field longer than kMaxFieldText raises
  // kOverflow.
  std::string ReadField();
  static constexpr std::size_t kMaxFieldText = 4096;
  // True when nothing but separators is left (reading on to know it).
  bool AtEnd();
  void Close();

 private:
  TextFileReader() = default;
  const char* Window() const { return buffer_ ? buffer_.get() : text_.data(); }
  // Makes sure a byte is there to look at; false at the end of the text.
  bool Fill();
  // Skips what is left of the last field and the separators after it,
  // counting the commas among them; true when a value lies ahead.
  bool ValueAhead();
  // Starts the next field: raises kInputPastEndOfFile when none is left;
  // false for an empty field (two commas in a row), which ends at once.
  bool StartField();
  // Hands each byte of the field to `take` until the field ends or `take`
  // says it has seen enough.
  template <class Take>
  void ScanField(Take take);
  void CloseFile();

  int fd_ = -1;
  std::unique_ptr<char[]> buffer_;  // a file's chunk
  std::string text_;                // or the whole text, when reading from memory
  std::size_t pos_ = 0;             // the window: bytes [pos_, end_) are not read yet
  std::size_t end_ = 0;
  bool inField_ = false;            // the last read left its field before the field's end
  bool skipped_ = false;            // the separators ahead are skipped already
  std::uint64_t emptyFields_ = 0;   // empty fields before the value ahead
};

// Writes a file anew without touching the old one until all of it is
// written: the lines go to a scratch file of its own beside the file, and
// Close puts it in the file's place at once. Where the file system offers
// unnamed files the scratch file has no name until then; elsewhere it has a
// name of its own, made new. Nothing else in the folder is touched, so two
// writes of one file at once both succeed and the file holds one of them
// whole. The new file keeps the old one's permission bits (never setuid,
// setgid or sticky) and, written by root, its owner and group; its data are
// on the disk before it takes the file's place. A file that is a link is
// replaced where the link points, and the link stays. Every failure raises
// kPathFileAccessError; a writer that is not closed removes its scratch file
// and leaves the old file whole.
class TextFileWriter {
 public:
  // Raises kPathFileAccessError when the file cannot be replaced: it is
  // read-only, a folder, a pipe or a device, or the folder takes no new file.
  explicit TextFileWriter(const std::string& path);
  ~TextFileWriter();
  TextFileWriter(const TextFileWriter&) = delete;
  TextFileWriter& operator=(const TextFileWriter&) = delete;

  // Writes the text and a carriage return and line feed.
  void WriteLine(std::string_view text);
  void Close();

  // For tests: the moments of Close at which a test may stop or interleave a
  // write (the hook runs at each), and whether writers use unnamed scratch
  // files where they are offered (they do unless told otherwise).
  enum class Step { DataOnDisk, Named, InPlace };
  using StepHook = std::function<void(Step)>;
  static void SetStepHook(StepHook hook);
  static void UseUnnamedScratchFiles(bool use);

 private:
  void OpenScratch(int mode);
  void Flush();
  // Gives the unnamed scratch file a name of its own in the folder.
  bool NameScratch();
  // Removes the scratch file's name, when it still names the scratch file.
  void RemoveScratchName();
  void Discard();

  std::string name_;     // the file itself in its folder, links followed
  std::string scratch_;  // the scratch file's name in the folder, while it has one
  int folderFd_ = -1;
  int fd_ = -1;
  std::string pending_;  // lines not yet handed to the file
  bool closed_ = false;  // in place
};

// Joins a folder and a file name with the platform's separator.
std::string JoinPath(std::string_view folder, std::string_view file);

// The current working folder.
std::string CurrentFolder();

}  // namespace platform
