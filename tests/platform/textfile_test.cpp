/*
 * Exercises a reader of fields split at commas and line ends, a line writer and two path helpers.
 * The in-memory tests hand text to FromText and take it apart with ReadField or ReadInt32; the
 * disk tests do the same with real files in a folder made for the test. ErrorOf turns a raised
 * RuntimeError into its number, so failures compare as plain integers. A writer is closed before
 * its file is read back.
 */
#include "platform/textfile.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/error.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Returns 0 when the action raises nothing. An exception of another type is not caught here and
// fails the test.
int ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const RuntimeError& e) {
    return e.number();
  }
  return 0;
}

// AtEnd is asked before each read because reading past the last field raises an error. It already
// holds when only separators are left, so "1,2,,, \r\n ," gives two fields and no empty ones.
std::vector<std::string> AllFields(std::string text) {
  auto reader = TextFileReader::FromText(std::move(text));
  std::vector<std::string> fields;
  while (!reader.AtEnd()) fields.push_back(reader.ReadField());
  return fields;
}

// Binary mode leaves the line ends as they are on disk, so a test can see the CR LF pairs.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A fresh folder per test, removed afterwards.
class TextFileOnDiskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The random number keeps runs of the same test at the same time out of each other's folder.
    folder_ = fs::temp_directory_path() /
              (std::string("kenoplay_textfile_") + info->name() + "_" +
               std::to_string(std::random_device()()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override {
    // With an error code, a cleanup that fails does not throw out of TearDown.
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }

  fs::path folder_;
};

TEST(TextFileReaderTest, SplitsFieldsAtCommasAndLineEnds) {
  struct Case {
    std::string text;
    std::vector<std::string> fields;
  };
  // In the NUL case the literal is split so that \0 does not take the 2 into its octal escape, and
  // the length of 5 keeps the text from ending at the NUL. It gives a field of 3 bytes and "x".
  const std::vector<Case> cases = {
      {"1,2,3", {"1", "2", "3"}},
      {"1\r\n2\r\n3\r\n", {"1", "2", "3"}},
      {"1\n2\r3", {"1", "2", "3"}},
      {"1\r\n\r\n\n\r2", {"1", "2"}},            // blank lines are skipped
      {"\r\n\r\n1", {"1"}},                      // so are leading ones
      {"  a b \t, c\t\r\n", {"a b", "c"}},       // blanks around a field are trimmed
      {"1,\r\n2,\r\n", {"1", "2"}},              // a comma ending a line adds no field
      {"1,,2", {"1", "", "2"}},                  // two commas do
      {",1", {"", "1"}},
      {"1, ,2", {"1", "", "2"}},
      {"1,2,,, \r\n ,", {"1", "2"}},             // nothing but separators after the last
      {"", {}},
      {" \t\r\n,,\r\n", {}},
      {std::string("1\0" "2,x", 5), {std::string("1\0" "2", 3), "x"}},
      {"\xFF\xFE,\x01", {"\xFF\xFE", "\x01"}},
  };
  for (const auto& c : cases) EXPECT_EQ(AllFields(c.text), c.fields) << '"' << c.text << '"';
}

TEST(TextFileReaderTest, ReadsWholeNumbers) {
  // The last field has more digits than a 32-bit number can have, yet reads as 42: overflow
  // depends on the value, not on the length.
  auto reader = TextFileReader::FromText(
      " 0, -0,+7 ,\t-12\r\n2147483647\r\n-2147483648,00000000000000000000042\r\n");
  // The lowest value is written as a subtraction because 2147483648 does not fit an int before the
  // minus sign is applied.
  const std::vector<std::int32_t> expected = {0, 0, 7, -12, 2147483647, -2147483647 - 1, 42};
  for (std::int32_t value : expected) EXPECT_EQ(reader.ReadInt32(), value);
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_EQ(ErrorOf([&] { reader.ReadInt32(); }), kInputPastEndOfFile);
  EXPECT_EQ(ErrorOf([&] { reader.ReadField(); }), kInputPastEndOfFile);
}

TEST(TextFileReaderTest, RejectsFieldsThatAreNotWholeNumbers) {
  struct Case {
    std::string field;
    int error;
  };
  // Ten thousand nines are past the range of 64-bit integers too, so the overflow check cannot
  // rest on a wider type. The empty field becomes "5,,6", where the gap is a field of its own and
  // a mismatch, not something to skip.
  const std::vector<Case> cases = {
      {"", kTypeMismatch},         {"abc", kTypeMismatch},      {"1.5", kTypeMismatch},
      {"1 2", kTypeMismatch},      {"--3", kTypeMismatch},      {"+", kTypeMismatch},
      {"-", kTypeMismatch},        {"1e3", kTypeMismatch},      {"0x10", kTypeMismatch},
      {"12abc", kTypeMismatch},    {std::string("7\0", 2), kTypeMismatch},
      {"2147483648", kOverflow},   {"-2147483649", kOverflow},  {"99999999999", kOverflow},
      {std::string(10000, '9'), kOverflow},
      {"-" + std::string(10000, '9'), kOverflow},
      // A stray character is a mismatch even after a digit run that overflows.
      {std::string(10000, '9') + "x", kTypeMismatch},
  };
  for (const auto& c : cases) {
    // The bad field sits between good ones; after the error the next one is
    // still there to read.
    auto reader = TextFileReader::FromText("5," + c.field + ",6");
    EXPECT_EQ(reader.ReadInt32(), 5);
    EXPECT_EQ(ErrorOf([&] { reader.ReadInt32(); }), c.error) << '"' << c.field << '"';
    EXPECT_EQ(reader.ReadInt32(), 6) << '"' << c.field << '"';
  }
}

TEST(TextFileReaderTest, CloseLeavesNothingToRead) {
  auto reader = TextFileReader::FromText("1,2");
  EXPECT_FALSE(reader.AtEnd());
  reader.Close();
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_EQ(ErrorOf([&] { reader.ReadInt32(); }), kInputPastEndOfFile);
}

TEST_F(TextFileOnDiskTest, WrittenLinesReadBack) {
  const std::string path = PathOf("prizes.txt");
  {
    TextFileWriter writer(path);
    writer.WriteLine("10");
    writer.WriteLine("-3");
    writer.WriteLine("");
    writer.WriteLine("2147483647");
    writer.Close();
  }
  // The empty line is stored as a bare CR LF. The reader skips it as a blank line, so four written
  // lines come back as three numbers.
  EXPECT_EQ(ReadBytes(path), "10\r\n-3\r\n\r\n2147483647\r\n");
  TextFileReader reader(path);
  EXPECT_EQ(reader.ReadInt32(), 10);
  EXPECT_EQ(reader.ReadInt32(), -3);
  EXPECT_EQ(reader.ReadInt32(), 2147483647);
  EXPECT_TRUE(reader.AtEnd());
}

TEST_F(TextFileOnDiskTest, WriterTruncatesAnExistingFile) {
  const std::string path = PathOf("old.txt");
  {
    // The unnamed stream is closed at the end of the statement, so the old content is on disk
    // before the writer opens the file.
    std::ofstream(path, std::ios::binary) << "a much longer old content\n";
  }
  TextFileWriter writer(path);
  writer.WriteLine("1");
  writer.Close();
  EXPECT_EQ(ReadBytes(path), "1\r\n");
}

TEST_F(TextFileOnDiskTest, ReaderKeepsEveryByte) {
  const std::string path = PathOf("binary.txt");
  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
  bytes += std::string(200000, 'x');  // longer than one read chunk
  {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  TextFileReader reader(path);
  // Bytes 0 to 8 make the first field: the tab after them is trimmed and the
  // line feed ends it.
  EXPECT_EQ(reader.ReadField(), std::string("\0\x01\x02\x03\x04\x05\x06\x07\x08", 9));
  EXPECT_EQ(reader.ReadField(), "\x0B\x0C");
  // Byte 13, a carriage return, ended the field before. This one runs from byte 14 up to the
  // comma, byte 44, which makes 30 bytes.
  EXPECT_EQ(reader.ReadField(), bytes.substr(14, 44 - 14));
  // The rest has no further separator: 211 bytes from 45 to 255 and the 200000 letters come back
  // as one field.
  EXPECT_EQ(reader.ReadField(), bytes.substr(45));
  EXPECT_TRUE(reader.AtEnd());
}

TEST_F(TextFileOnDiskTest, FailuresRaiseTheFileErrors) {
  const std::string missing = PathOf("missing.txt");
  const std::string in_missing_folder = PathOf("no/such/folder/file.txt");
  struct Case {
    const char* what;
    std::function<void()> action;
    int error;
  };
  // The constructors open the file, so creating the object is the whole action. A folder counts as
  // not found for the reader but as an access error for the writer.
  const std::vector<Case> cases = {
      {"read missing", [&] { TextFileReader r(missing); }, kFileNotFound},
      {"read empty path", [&] { TextFileReader r(""); }, kFileNotFound},
      {"read folder", [&] { TextFileReader r(folder_.string()); }, kFileNotFound},
      {"write folder", [&] { TextFileWriter w(folder_.string()); }, kPathFileAccessError},
      {"write missing folder", [&] { TextFileWriter w(in_missing_folder); },
       kPathFileAccessError},
      {"write empty path", [&] { TextFileWriter w(""); }, kPathFileAccessError},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.action), c.error) << c.what;
  // Trying to read a missing file must not create it.
  EXPECT_FALSE(fs::exists(missing));
}

TEST(TextFileWriterTest, WritingToAFullDeviceRaisesOnClose) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  TextFileWriter writer("/dev/full");
  // The device can be opened but has no room for data. Both calls belong to the action, since
  // buffered text may reach the device only on Close.
  EXPECT_EQ(ErrorOf([&] {
              writer.WriteLine("1");
              writer.Close();
            }),
            kPathFileAccessError);
}

TEST(JoinPathTest, PutsOneSeparatorBetween) {
  struct Case {
    const char* folder;
    const char* file;
    const char* path;
  };
  // The separator is added only when the folder is not empty and does not end in one already.
  const std::vector<Case> cases = {
      {"a", "b", "a/b"},
      {"a/", "b", "a/b"},
      {"", "b", "b"},
      {"/", "prizes.txt", "/prizes.txt"},
      {"/home/player/keno", "prizes.txt", "/home/player/keno/prizes.txt"},
  };
  for (const auto& c : cases) EXPECT_EQ(JoinPath(c.folder, c.file), c.path);
}

TEST(CurrentFolderTest, IsTheWorkingFolder) {
  EXPECT_EQ(CurrentFolder(), fs::current_path().string());
}

}  // namespace
}  // namespace platform
