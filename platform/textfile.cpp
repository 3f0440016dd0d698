#include "platform/textfile.h"

#include <filesystem>
#include <limits>
#include <new>
#include <system_error>
#include <utility>

#include "platform/error.h"

namespace platform {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }
bool IsSeparator(char c) { return IsBlank(c) || IsLineEnd(c) || c == ','; }

std::string_view Trim(std::string_view field) {
  while (!field.empty() && IsBlank(field.front())) field.remove_prefix(1);
  while (!field.empty() && IsBlank(field.back())) field.remove_suffix(1);
  return field;
}

constexpr std::size_t kChunk = 64 * 1024;

}  // namespace

TextFileReader::TextFileReader(const std::string& path) {
  // Only regular files: a folder cannot be read, and a pipe or device could
  // block or never end.
  std::error_code ec;
  if (path.empty() || !std::filesystem::is_regular_file(path, ec)) Raise(kFileNotFound);
  file_.open(path, std::ios::binary);
  if (!file_.is_open()) Raise(kFileNotFound);
  exhausted_ = false;
}

TextFileReader TextFileReader::FromText(std::string text) {
  TextFileReader reader;
  reader.text_ = std::move(text);
  return reader;
}

bool TextFileReader::More() {
  if (exhausted_) return false;
  char buffer[kChunk];
  file_.read(buffer, sizeof buffer);
  const auto got = static_cast<std::size_t>(file_.gcount());
  if (file_.bad()) Raise(kFileNotFound);
  if (got < sizeof buffer) exhausted_ = true;
  try {
    text_.append(buffer, got);
  } catch (const std::bad_alloc&) {
    Raise(kOutOfMemory);
  }
  return got > 0;
}

// Separators after the last value carry nothing: "at end" means only
// separators are left.
bool TextFileReader::OnlySeparatorsLeft() {
  for (std::size_t i = pos_;; ++i) {
    if (i == text_.size() && !More()) return true;
    if (!IsSeparator(text_[i])) return false;
  }
}

// The next field, advancing past it and a comma that ends it. Line ends
// before a field are skipped, so blank lines and a comma at the end of a line
// do not make empty fields; two commas in a row do. The view lasts until the
// next read.
std::string_view TextFileReader::NextField() {
  // What came before is done with: drop it now and then, so a long file read
  // to its end is never held whole.
  if (pos_ >= kChunk) {
    text_.erase(0, pos_);
    pos_ = 0;
  }
  if (OnlySeparatorsLeft()) Raise(kInputPastEndOfFile);
  // A value lies ahead, so these loops stop inside what is read already.
  while (IsBlank(text_[pos_]) || IsLineEnd(text_[pos_])) ++pos_;
  const std::size_t begin = pos_;
  for (;; ++pos_) {
    if (pos_ == text_.size() && !More()) break;
    if (text_[pos_] == ',' || IsLineEnd(text_[pos_])) break;
  }
  const std::string_view field(text_.data() + begin, pos_ - begin);
  if (pos_ < text_.size() && text_[pos_] == ',') ++pos_;
  return Trim(field);
}

std::int32_t TextFileReader::ReadInt32() {
  const std::string_view field = NextField();
  std::size_t i = 0;
  bool negative = false;
  if (i < field.size() && (field[i] == '+' || field[i] == '-')) {
    negative = field[i] == '-';
    ++i;
  }
  if (i == field.size()) Raise(kTypeMismatch);
  // Accumulate in 64 bits but stop growing once past the 32-bit range, so a
  // digit string of any length neither overflows nor stops the check for
  // stray characters.
  constexpr std::int64_t kCap = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 2;
  std::int64_t magnitude = 0;
  for (; i < field.size(); ++i) {
    const char c = field[i];
    if (c < '0' || c > '9') Raise(kTypeMismatch);
    if (magnitude < kCap) magnitude = magnitude * 10 + (c - '0');
  }
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max()) {
    Raise(kOverflow);
  }
  return static_cast<std::int32_t>(value);
}

std::string TextFileReader::ReadField() { return std::string(NextField()); }

bool TextFileReader::AtEnd() { return OnlySeparatorsLeft(); }

void TextFileReader::Close() {
  // Reads after this find nothing left.
  if (file_.is_open()) file_.close();
  exhausted_ = true;
  std::string().swap(text_);
  pos_ = 0;
}

TextFileWriter::TextFileWriter(const std::string& path) : path_(path) {
  out_.open(path, std::ios::binary | std::ios::out | std::ios::trunc);
  if (!out_.is_open()) Raise(kPathFileAccessError);
}

void TextFileWriter::WriteLine(std::string_view text) {
  if (!out_.is_open()) Raise(kPathFileAccessError);
  out_.write(text.data(), static_cast<std::streamsize>(text.size()));
  out_.write("\r\n", 2);
  if (!out_) Raise(kPathFileAccessError);
}

void TextFileWriter::Close() {
  if (!out_.is_open()) return;
  out_.flush();
  const bool flushed = static_cast<bool>(out_);
  out_.close();
  if (!flushed || !out_) Raise(kPathFileAccessError);
}

std::string JoinPath(std::string_view folder, std::string_view file) {
  if (folder.empty()) return std::string(file);
  std::string path(folder);
  const char last = path.back();
#ifdef _WIN32
  const bool has_separator = last == '/' || last == '\\';
#else
  const bool has_separator = last == '/';
#endif
  if (!has_separator) path += '/';
  path += file;
  return path;
}

std::string CurrentFolder() {
  std::error_code ec;
  const std::filesystem::path folder = std::filesystem::current_path(ec);
  if (ec) return "";
  try {
    return folder.string();
  } catch (...) {
    return "";
  }
}

}  // namespace platform
