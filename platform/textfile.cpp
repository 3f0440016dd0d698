#include "platform/textfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <limits>
#include <random>
#include <system_error>
#include <utility>

#include "platform/error.h"

namespace platform {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }
bool IsSeparator(char c) { return IsBlank(c) || IsLineEnd(c) || c == ','; }

constexpr std::size_t kChunk = 64 * 1024;

constexpr mode_t kAnyRead = S_IRUSR | S_IRGRP | S_IROTH;
constexpr mode_t kAnyWrite = S_IWUSR | S_IWGRP | S_IWOTH;

void CloseQuietly(int fd) {
  if (fd >= 0) ::close(fd);
}

}  // namespace

// ---- Reading -------------------------------------------------------------------------

TextFileReader::TextFileReader(const std::string& path) {
  if (path.empty()) Raise(kFileNotFound);
  // Without O_NONBLOCK a pipe with no writer would hold the open forever.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) Raise(errno == ENOENT || errno == ENOTDIR ? kFileNotFound : kPathFileAccessError);
  struct stat info {};
  // A file without any read permission is refused by its mode, as for any
  // user, so the answer does not depend on who runs the game.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || (info.st_mode & kAnyRead) == 0) {
    ::close(fd);
    Raise(kPathFileAccessError);
  }
  fd_ = fd;
  buffer_ = std::make_unique<char[]>(kChunk);
}

TextFileReader TextFileReader::FromText(std::string text) {
  TextFileReader reader;
  reader.text_ = std::move(text);
  reader.end_ = reader.text_.size();
  return reader;
}

TextFileReader::TextFileReader(TextFileReader&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      buffer_(std::move(other.buffer_)),
      text_(std::move(other.text_)),
      pos_(std::exchange(other.pos_, 0)),
      end_(std::exchange(other.end_, 0)),
      inField_(std::exchange(other.inField_, false)),
      skipped_(std::exchange(other.skipped_, false)),
      emptyFields_(std::exchange(other.emptyFields_, 0)) {}

TextFileReader& TextFileReader::operator=(TextFileReader&& other) noexcept {
  if (this != &other) {
    CloseFile();
    fd_ = std::exchange(other.fd_, -1);
    buffer_ = std::move(other.buffer_);
    text_ = std::move(other.text_);
    pos_ = std::exchange(other.pos_, 0);
    end_ = std::exchange(other.end_, 0);
    inField_ = std::exchange(other.inField_, false);
    skipped_ = std::exchange(other.skipped_, false);
    emptyFields_ = std::exchange(other.emptyFields_, 0);
  }
  return *this;
}

TextFileReader::~TextFileReader() { CloseFile(); }

void TextFileReader::CloseFile() {
  CloseQuietly(std::exchange(fd_, -1));
}

bool TextFileReader::Fill() {
  if (pos_ < end_) return true;
  if (fd_ < 0) return false;
  ssize_t got = 0;
  do {
    got = ::read(fd_, buffer_.get(), kChunk);
  } while (got < 0 && errno == EINTR);
  if (got <= 0) {
    CloseFile();
    if (got < 0) Raise(kPathFileAccessError);
    return false;
  }
  pos_ = 0;
  end_ = static_cast<std::size_t>(got);
  return true;
}

// The field ends at a comma, which goes with it, or before a line end.
template <class Take>
void TextFileReader::ScanField(Take take) {
  while (Fill()) {
    const char* window = Window();
    while (pos_ < end_) {
      const char c = window[pos_];
      if (IsLineEnd(c)) {
        inField_ = false;
        return;
      }
      ++pos_;
      if (c == ',') {
        inField_ = false;
        return;
      }
      if (!take(c)) return;
    }
  }
  inField_ = false;
}

// Line ends and blanks before a field are skipped, so blank lines and a comma
// at the end of a line make no empty fields; every further comma does, but
// only when a value follows: separators after the last value carry nothing.
bool TextFileReader::ValueAhead() {
  if (skipped_) return pos_ < end_;
  // What a read left of a bad field goes first, up to where the field ends.
  if (inField_) ScanField([](char) { return true; });
  while (Fill()) {
    const char* window = Window();
    while (pos_ < end_ && IsSeparator(window[pos_])) {
      if (window[pos_] == ',') ++emptyFields_;
      ++pos_;
    }
    if (pos_ < end_) break;
  }
  skipped_ = true;
  return pos_ < end_;
}

bool TextFileReader::StartField() {
  if (!ValueAhead()) Raise(kInputPastEndOfFile);
  if (emptyFields_ > 0) {
    --emptyFields_;
    return false;
  }
  skipped_ = false;
  inField_ = true;
  return true;
}

std::int32_t TextFileReader::ReadInt32() {
  if (!StartField()) Raise(kTypeMismatch);
  // The field starts with its first byte that is no blank. Digits are added
  // up in 64 bits but stop growing once past the 32-bit range, so a digit
  // run of any length neither overflows nor stops the check for stray bytes;
  // a stray byte settles the field as a mismatch at once.
  constexpr std::int64_t kCap = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 2;
  bool first = true, negative = false, digits = false, blankAfter = false, bad = false;
  std::int64_t magnitude = 0;
  ScanField([&](char c) {
    const bool sign = first && (c == '+' || c == '-');
    first = false;
    if (sign) {
      negative = c == '-';
    } else if (c >= '0' && c <= '9' && !blankAfter) {
      digits = true;
      if (magnitude < kCap) magnitude = magnitude * 10 + (c - '0');
    } else if (IsBlank(c) && digits) {
      blankAfter = true;
    } else {
      bad = true;
    }
    return !bad;
  });
  if (bad || !digits) Raise(kTypeMismatch);
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
    Raise(kOverflow);
  }
  return static_cast<std::int32_t>(value);
}

std::string TextFileReader::ReadField() {
  std::string field;
  if (!StartField()) return field;
  // Blanks count only once something follows them: trailing ones are
  // trimmed, however many there are.
  std::string blanks;
  bool blanksPastLimit = false, tooLong = false;
  ScanField([&](char c) {
    if (IsBlank(c)) {
      if (field.size() + blanks.size() < kMaxFieldText) blanks += c;
      else blanksPastLimit = true;
      return true;
    }
    tooLong = blanksPastLimit || field.size() + blanks.size() >= kMaxFieldText;
    if (tooLong) return false;
    field += blanks;
    blanks.clear();
    field += c;
    return true;
  });
  if (tooLong) Raise(kOverflow);
  return field;
}

bool TextFileReader::AtEnd() { return !ValueAhead(); }

void TextFileReader::Close() {
  // Reads after this find nothing left.
  CloseFile();
  buffer_.reset();
  std::string().swap(text_);
  pos_ = end_ = 0;
  inField_ = skipped_ = false;
  emptyFields_ = 0;
}

// ---- Writing -------------------------------------------------------------------------

namespace {

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file that `path` names once its links are followed (the file need not
// exist yet); raises kPathFileAccessError for a loop of links.
std::string FollowLinks(std::string path) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
      if (errno == ENOENT) return path;
      Raise(kPathFileAccessError);
    }
    if (!S_ISLNK(info.st_mode)) return path;
    std::string link(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 4096) + 1, '\0');
    const ssize_t length = ::readlink(path.c_str(), link.data(), link.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= link.size()) Raise(kPathFileAccessError);
    link.resize(static_cast<std::size_t>(length));
    path = link.front() == '/' ? link : JoinPath(FolderOf(path), link);
  }
  Raise(kPathFileAccessError);
}

// Scratch files that need a name are named after their file: "keno.plr"
// writes into "keno.plr.tmp." and six letters or digits drawn at random.
// Such a name is only ever made new, and only the writer that made it
// removes it: a file of that look that is not its own (the user's, or a live
// write's of another program) is never touched.
constexpr std::string_view kScratchMark = ".tmp.";
constexpr std::size_t kScratchLetters = 6;
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr int kNameAttempts = 100;

// Drawn apart from the game's generator, which must not move.
std::string ScratchName(const std::string& name) {
  static std::mt19937_64 pick{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> letter(0, kLetters.size() - 1);
  std::string scratch = name + std::string(kScratchMark);
  for (std::size_t i = 0; i < kScratchLetters; ++i) scratch += kLetters[letter(pick)];
  return scratch;
}

TextFileWriter::StepHook& TheStepHook() {
  static TextFileWriter::StepHook hook;
  return hook;
}

bool& UnnamedScratch() {
  static bool use = true;
  return use;
}

void Reached(TextFileWriter::Step step) {
  if (TheStepHook()) TheStepHook()(step);
}

// How a file system without unnamed files refuses them.
bool NoUnnamedFiles(int error) { return error == EOPNOTSUPP || error == EISDIR || error == EINVAL; }

// True when `name` in the folder is the file open at `fd`.
bool NamesFile(int folderFd, const std::string& name, int fd) {
  struct stat named {}, opened {};
  return ::fstatat(folderFd, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && ::fstat(fd, &opened) == 0 &&
         named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
}

}  // namespace

void TextFileWriter::SetStepHook(StepHook hook) { TheStepHook() = std::move(hook); }

void TextFileWriter::UseUnnamedScratchFiles(bool use) { UnnamedScratch() = use; }

TextFileWriter::TextFileWriter(const std::string& path) {
  if (path.empty()) Raise(kPathFileAccessError);
  const std::string target = FollowLinks(path);
  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (!exists && errno != ENOENT) Raise(kPathFileAccessError);
  // Writing into a read-only file fails, so replacing it must too; its mode
  // decides as well, so that the answer is the same for every user.
  if (exists && (!S_ISREG(old.st_mode) || (old.st_mode & kAnyWrite) == 0 || ::access(target.c_str(), W_OK) != 0))
    Raise(kPathFileAccessError);
  name_ = NameOf(target);
  if (name_.empty()) Raise(kPathFileAccessError);
  folderFd_ = ::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd_ < 0) Raise(kPathFileAccessError);

  // Nobody else reads the scratch file before it has the old file's mode.
  OpenScratch(exists ? S_IRUSR | S_IWUSR : 0666);
  bool ready = fd_ >= 0;
  if (ready && exists) {
    // The owner first, as a change of owner may clear permission bits. Only
    // root can give a file to another owner; anyone else's new file is theirs.
    ready = (::fchown(fd_, old.st_uid, old.st_gid) == 0 || ::geteuid() != 0) &&
            ::fchmod(fd_, old.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO)) == 0;
  }
  if (!ready) {
    Discard();
    Raise(kPathFileAccessError);
  }
}

void TextFileWriter::OpenScratch(int mode) {
  if (UnnamedScratch()) {
    fd_ = ::openat(folderFd_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (fd_ >= 0 || !NoUnnamedFiles(errno)) return;
  }
  // A new name, never a file that is there, nor one through a link planted at it.
  for (int attempt = 0; attempt < kNameAttempts && fd_ < 0; ++attempt) {
    scratch_ = ScratchName(name_);
    fd_ = ::openat(folderFd_, scratch_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd_ < 0 && errno != EEXIST) break;
  }
  if (fd_ < 0) scratch_.clear();
}

TextFileWriter::~TextFileWriter() { Discard(); }

void TextFileWriter::RemoveScratchName() {
  // Unlinked while the file is still open, and only while the name is still
  // that file's.
  if (!scratch_.empty() && fd_ >= 0 && NamesFile(folderFd_, scratch_, fd_))
    ::unlinkat(folderFd_, scratch_.c_str(), 0);
  scratch_.clear();
}

void TextFileWriter::Discard() {
  RemoveScratchName();
  CloseQuietly(std::exchange(fd_, -1));
  CloseQuietly(std::exchange(folderFd_, -1));
  pending_.clear();
}

void TextFileWriter::WriteLine(std::string_view text) {
  if (fd_ < 0) Raise(kPathFileAccessError);
  pending_.append(text);
  pending_ += "\r\n";
  if (pending_.size() >= kChunk) Flush();
}

void TextFileWriter::Flush() {
  std::size_t done = 0;
  while (done < pending_.size()) {
    const ssize_t wrote = ::write(fd_, pending_.data() + done, pending_.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) {
      Discard();
      Raise(kPathFileAccessError);
    }
    done += static_cast<std::size_t>(wrote);
  }
  pending_.clear();
}

// A name can only be added, never put over another, so the unnamed file is
// linked to a new name of its own and that is renamed over the file at once.
bool TextFileWriter::NameScratch() {
  const std::string self = "/proc/self/fd/" + std::to_string(fd_);
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    std::string name = ScratchName(name_);
    // Through /proc any user may link the file; without /proc the empty
    // path serves where the kernel allows it.
    int linked = ::linkat(AT_FDCWD, self.c_str(), folderFd_, name.c_str(), AT_SYMLINK_FOLLOW);
    if (linked != 0 && errno == ENOENT) linked = ::linkat(fd_, "", folderFd_, name.c_str(), AT_EMPTY_PATH);
    if (linked == 0) {
      scratch_ = std::move(name);
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

void TextFileWriter::Close() {
  if (closed_) return;
  if (fd_ < 0) Raise(kPathFileAccessError);  // a write failed
  Flush();
  // The data are on the disk before the file takes the old one's place, so
  // a crash leaves the one or the other whole.
  bool placed = ::fsync(fd_) == 0;
  if (placed) Reached(Step::DataOnDisk);
  if (placed && scratch_.empty()) {
    placed = NameScratch();
    if (placed) Reached(Step::Named);
  }
  placed = placed && ::renameat(folderFd_, scratch_.c_str(), folderFd_, name_.c_str()) == 0;
  if (!placed) {
    Discard();
    Raise(kPathFileAccessError);
  }
  scratch_.clear();
  Reached(Step::InPlace);
  // Then the folder's entry. The file is in place already, so a folder that
  // cannot be synced (some file systems refuse) does not fail the write.
  ::fsync(folderFd_);
  Discard();
  closed_ = true;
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
