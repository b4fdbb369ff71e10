// Whole-file reads and writes: bytes come back exactly as written, whatever their size, and each
// kind of failure gives its error and leaves the caller's string alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/WholeFile.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::WholeFile;

// Writes files into a temporary folder and reads them back, comparing bytes, sizes and error
// texts. Each test builds its paths with PathOf, so the files stay inside that folder, apart from
// one device path. The failure tests first create a plain file and a subfolder, which then serve
// as obstacles in the paths tried.
class WholeFileTest : public testing::Test {
 protected:
  std::string PathOf(const std::string& name) const { return (folder.Path() / name).string(); }

  testsupport::TempFolder folder{"wholefile"};
};

std::string EveryByte() {
  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<char>(i));
  // The length of 5 is given because the literal starts with a NUL, at which a string built from
  // the bare literal would end.
  return bytes + std::string("\0\r\n\x1a\0", 5);
}

// Sizes around the first read's 64 KiB and the doubling after it.
std::string Pattern(std::size_t size) {
  std::string bytes(size, '\0');
  // The first term repeats every 256 bytes; the second shifts it, so that blocks read twice or in
  // the wrong order show up. Bytes 0 and 65536, for example, are 0 and 5.
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131 + i / 251) % 256);
  return bytes;
}

TEST_F(WholeFileTest, BytesComeBackExactlyAsWritten) {
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"every byte, NULs and line ends included", EveryByte()},
      {"one byte short of the first read", Pattern(64 * 1024 - 1)},
      {"exactly the first read", Pattern(64 * 1024)},
      {"several reads", Pattern(3 * 64 * 1024 + 7)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = PathOf("file.bin");
    std::string error;
    ASSERT_TRUE(WholeFile::Write(path, c.bytes, error)) << error;
    EXPECT_EQ(std::filesystem::file_size(path), c.bytes.size());
    // Old text shows whether Read replaces the string or appends to it, which matters most for the
    // empty file.
    std::string read = "left over from before";
    ASSERT_TRUE(WholeFile::Read(path, read, error)) << error;
    EXPECT_EQ(read.size(), c.bytes.size());
    EXPECT_TRUE(read == c.bytes);  // not EXPECT_EQ: a failure would print 200 KB
  }
}

TEST_F(WholeFileTest, WritingReplacesALongerFile) {
  const std::string path = PathOf("notes.txt");
  std::string error;
  ASSERT_TRUE(WholeFile::Write(path, "a much longer first version", error));
  // Without truncation, the tail of the first version would follow "short".
  ASSERT_TRUE(WholeFile::Write(path, "short", error));
  std::string read;
  ASSERT_TRUE(WholeFile::Read(path, read, error));
  EXPECT_EQ(read, "short");
}

TEST_F(WholeFileTest, AFailedReadNamesWhyAndKeepsTheText) {
  std::string error;
  ASSERT_TRUE(WholeFile::Write(PathOf("plain.txt"), "plain", error));
  std::filesystem::create_directory(folder.Path() / "sub");
  // A name of 5000 characters exceeds what file systems allow, and that is reported as unreadable
  // rather than missing.
  const struct {
    const char* name;
    std::string path;
    std::string_view error;
  } cases[] = {
      {"missing file", PathOf("missing.txt"), WholeFile::kNoSuchFile},
      {"missing folder", PathOf("nowhere/missing.txt"), WholeFile::kNoSuchFile},
      {"a folder instead of a file", PathOf("sub"), WholeFile::kNoSuchFile},
      {"below a file", PathOf("plain.txt/inner.txt"), WholeFile::kNoSuchFile},
      {"a name too long to open", PathOf(std::string(5000, 'n')), WholeFile::kCannotRead},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = "kept";
    error.clear();
    EXPECT_FALSE(WholeFile::Read(c.path, text, error));
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(text, "kept");
  }
}

TEST_F(WholeFileTest, AFailedWriteSaysSo) {
  std::string error;
  ASSERT_TRUE(WholeFile::Write(PathOf("plain.txt"), "plain", error));
  std::filesystem::create_directory(folder.Path() / "sub");
  // On Linux, /dev/full can be opened but refuses data for lack of space. A few bytes may sit in a
  // buffer until closing, so the result of the close counts too.
  const struct {
    const char* name;
    std::string path;
  } cases[] = {
      {"missing folder", PathOf("nowhere/file.txt")},
      {"a folder in the way", PathOf("sub")},
      {"below a file", PathOf("plain.txt/inner.txt")},
      {"a full disk, seen when the file is closed", "/dev/full"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    error.clear();
    EXPECT_FALSE(WholeFile::Write(c.path, "some bytes", error));
    EXPECT_EQ(error, WholeFile::kCannotWrite);
  }
  // The failed writes must leave what stood in their way untouched, both the folder and the plain
  // file.
  EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "sub"));
  std::string plain;
  ASSERT_TRUE(WholeFile::Read(PathOf("plain.txt"), plain, error));
  EXPECT_EQ(plain, "plain");
}

}  // namespace
