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

// Separators after the last value carry nothing, so they are dropped once up
// front; then "at end" is simply "nothing left", without rescanning the tail.
std::string WithoutTrailingSeparators(std::string text) {
  std::size_t end = text.size();
  while (end > 0 && IsSeparator(text[end - 1])) --end;
  text.resize(end);
  return text;
}

// The next field as a view into the text, advancing past it and a comma that
// ends it. Line ends before a field are skipped, so blank lines and a comma at
// the end of a line do not make empty fields; two commas in a row do.
std::string_view NextField(const std::string& text, std::size_t& pos) {
  if (pos >= text.size()) Raise(kInputPastEndOfFile);
  while (pos < text.size() && (IsBlank(text[pos]) || IsLineEnd(text[pos]))) ++pos;
  const std::size_t begin = pos;
  while (pos < text.size() && text[pos] != ',' && !IsLineEnd(text[pos])) ++pos;
  const std::string_view field(text.data() + begin, pos - begin);
  if (pos < text.size() && text[pos] == ',') ++pos;
  return Trim(field);
}

std::string ReadWholeFile(const std::string& path) {
  // Only regular files: a folder cannot be read, and a pipe or device could
  // block or never end.
  std::error_code ec;
  if (path.empty() || !std::filesystem::is_regular_file(path, ec)) Raise(kFileNotFound);
  std::ifstream in(path, std::ios::binary);
  if (!in.is_open()) Raise(kFileNotFound);
  std::string text;
  char buffer[64 * 1024];
  try {
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
      text.append(buffer, static_cast<std::size_t>(in.gcount()));
    }
  } catch (const std::bad_alloc&) {
    Raise(kOutOfMemory);
  }
  if (in.bad()) Raise(kFileNotFound);
  return text;
}

}  // namespace

TextFileReader::TextFileReader(const std::string& path)
    : text_(WithoutTrailingSeparators(ReadWholeFile(path))) {}

TextFileReader TextFileReader::FromText(std::string text) {
  TextFileReader reader;
  reader.text_ = WithoutTrailingSeparators(std::move(text));
  return reader;
}

std::int32_t TextFileReader::ReadInt32() {
  const std::string_view field = NextField(text_, pos_);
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

std::string TextFileReader::ReadField() { return std::string(NextField(text_, pos_)); }

bool TextFileReader::AtEnd() const { return pos_ >= text_.size(); }

void TextFileReader::Close() {
  // The whole file is already in memory; closing just lets it go. Reads after
  // this find nothing left.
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
