/*
 * Tests settings lookup on a kenoplay.conf in a folder of the test's own: Write fills the file and
 * names the folder to the reader, then Setting is asked for a key along with the fallback it may
 * return.
 */
#include "platform/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("kenoplay-settings-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
    platform::SetSettingsFolderForTests(folder_.string());
  }
  void TearDown() override {
    platform::SetSettingsFolderForTests("");
    std::filesystem::remove_all(folder_);
  }
  void Write(const std::string& text) {
    std::ofstream(folder_ / "kenoplay.conf", std::ios::binary) << text;
    // Once the settings have been read, a change to the file made without this call goes
    // unnoticed, as the last test shows.
    platform::SetSettingsFolderForTests(folder_.string());
  }
  std::filesystem::path folder_;
};

TEST_F(SettingsTest, AMissingFileKeyOrValueGivesTheFallback) {
  EXPECT_EQ(platform::Setting("InputWord", "Tovik"), "Tovik");
  Write("# words\nOther=1\nInputWord=\n");
  EXPECT_EQ(platform::Setting("InputWord", "Tovik"), "Tovik");
}

TEST_F(SettingsTest, KeysAndValuesAreTrimmedAndReadOnce) {
  // The value starts after the first equals sign, so Quux=1 keeps its own, and the line without
  // one is passed over.
  Write("\n  InputWord =  Zorbo \r\nbroken line\nWinningInputWord=Quux=1\n");
  EXPECT_EQ(platform::Setting("InputWord", "Tovik"), "Zorbo");
  EXPECT_EQ(platform::Setting("WinningInputWord", "Lumex"), "Quux=1");
  std::ofstream(folder_ / "kenoplay.conf") << "InputWord=Later\n";
  EXPECT_EQ(platform::Setting("InputWord", "Tovik"), "Zorbo") << "read once";
}

}  // namespace
