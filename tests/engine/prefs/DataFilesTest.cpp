// The settings' data files: in the browser's storage a file comes back whole after a reload, line
// feeds and percent signs included, beside the store's own keys and never among them; in a folder
// a file is replaced whole; a refused write keeps what was there, with one log line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/BrowserDataFiles.h"
#include "engine/prefs/FolderDataFiles.h"
#include "engine/prefs/WebPreferenceStore.h"
#include "tests/engine/prefs/FakeBrowserStorage.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::testing::FakeBrowserStorage;
using engine::testing::FakeSite;

constexpr const char* kName = "QualitySettings.ini";

engine::BrowserDataFiles FilesOf(FakeSite& site) {
  return engine::BrowserDataFiles(std::make_unique<FakeBrowserStorage>(site));
}

TEST(BrowserDataFilesTest, AFileComesBackWholeAfterAReloadBesideTheStoresKeys) {
  FakeSite site;
  const std::string text = "Quality level=2\n\n\n\nShow FPS=1\n100% %0A %25\n\n\n\n\n";
  {
    engine::BrowserDataFiles files = FilesOf(site);
    EXPECT_FALSE(files.Exists(kName));
    EXPECT_EQ(files.Read(kName), std::nullopt);
    ASSERT_TRUE(files.Write(kName, text));
    ASSERT_TRUE(files.Write(std::string(kName) + ".old", "another"));
  }
  for (const auto& entry : site.entries) EXPECT_EQ(entry.second.find('\n'), std::string::npos) << entry.first;
  engine::BrowserDataFiles reloaded = FilesOf(site);
  EXPECT_TRUE(reloaded.Exists(kName));
  EXPECT_EQ(reloaded.Read(kName), text);
  // The store reads only its own keys: the file is not a preference.
  auto store = engine::WebPreferenceStore::Open({std::make_unique<FakeBrowserStorage>(site), {}});
  EXPECT_FALSE(store->HasKey(kName));
}

TEST(BrowserDataFilesTest, ARefusedWriteKeepsTheFileWithOneLine) {
  FakeSite site;
  engine::BrowserDataFiles files = FilesOf(site);
  ASSERT_TRUE(files.Write(kName, "Quality level=1\n"));
  site.refuseWrites = true;
  engine::Log::Clear();
  EXPECT_FALSE(files.Write(kName, "Quality level=2\n"));
  EXPECT_EQ(engine::Log::Lines().size(), 1u);
  EXPECT_EQ(files.Read(kName), "Quality level=1\n");
  site.refuseReads = true;
  EXPECT_FALSE(files.Exists(kName)) << "an unreadable storage holds no file";
}

TEST(FolderDataFilesTest, AFileIsReplacedWholeAndAFolderThatCannotBeMadeKeepsNothingHalfWritten) {
  testsupport::TempFolder folder("data-files");
  engine::FolderDataFiles files(folder.Path() / "sidestep");
  EXPECT_FALSE(files.Exists(kName));
  ASSERT_TRUE(files.Write(kName, "first\n"));
  ASSERT_TRUE(files.Write(kName, "second\n"));
  EXPECT_EQ(files.Read(kName), "second\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path() / "sidestep"),
                          std::filesystem::directory_iterator()),
            1)
      << "no partial file is left beside it";

  // A file where the folder should be: nothing can be written, and it says so once.
  std::ofstream(folder.Path() / "blocked") << "not a folder";
  engine::FolderDataFiles blocked(folder.Path() / "blocked");
  engine::Log::Clear();
  EXPECT_FALSE(blocked.Write(kName, "lost\n"));
  EXPECT_EQ(engine::Log::Lines().size(), 1u);
  EXPECT_FALSE(blocked.Exists(kName));
}

}  // namespace
