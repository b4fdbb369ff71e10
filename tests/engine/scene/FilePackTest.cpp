// Packs of data files as the web page fetches them: files read back in order, and every malformed
// pack refused whole with a line that says where, so no file lands outside the data folder.
#include <gtest/gtest.h>

#include "engine/scene/FilePack.h"

namespace {

using engine::FilePack;

TEST(FilePackTest, ReadsEachFileInOrderBytesAsTheyAre) {
  // A file may hold newlines, spaces and digits of its own; an empty file and an empty pack are fine.
  using namespace std::string_literals;
  const std::string pack =
      "scenes/2_0.json 12\n{\"a\": \n 12}\n"s + "subtitles/Cutscene_1.en.srt 0\n" + "scenes/Cut scene.json 3\n\0x\n"s;
  std::string error;
  const auto files = FilePack::Read(pack, error);
  ASSERT_TRUE(files) << error;
  ASSERT_EQ(files->size(), 3u);
  EXPECT_EQ((*files)[0].path, "scenes/2_0.json");
  EXPECT_EQ((*files)[0].bytes, "{\"a\": \n 12}\n");
  EXPECT_EQ((*files)[1].path, "subtitles/Cutscene_1.en.srt");
  EXPECT_EQ((*files)[1].bytes, "");
  EXPECT_EQ((*files)[2].path, "scenes/Cut scene.json");
  EXPECT_EQ((*files)[2].bytes, std::string("\0x\n", 3));
  EXPECT_EQ(FilePack::Read("", error)->size(), 0u);
}

TEST(FilePackTest, RefusesAMalformedPackWhole) {
  const std::pair<std::string, std::string> cases[] = {
      {"scenes/2_0.json 4\n{}", "file 1 (scenes/2_0.json): the pack ends 2 bytes short"},
      {"scenes/2_0.json 2\n{}scenes/2_1.json 9\n{}", "file 2 (scenes/2_1.json): the pack ends 7 bytes short"},
      {"scenes/2_0.json 2", "file 1: its header is not \"PATH LENGTH\""},
      {"scenes/2_0.json\n{}", "file 1: its header is not \"PATH LENGTH\""},
      {"scenes/2_0.json \n{}", "file 1: its header is not \"PATH LENGTH\""},
      {"scenes/2_0.json -2\n{}", "file 1: its header is not \"PATH LENGTH\""},
      {"scenes/2_0.json 2x\n{}", "file 1: its header is not \"PATH LENGTH\""},
      {"scenes/2_0.json 99999999999999999999999\n{}", "file 1: its header is not \"PATH LENGTH\""},
      {"../2_0.json 2\n{}", "file 1: \"../2_0.json\" is not a folder and a plain name"},
      {"scenes/../../etc/passwd 2\n{}", "file 1: \"scenes/../../etc/passwd\" is not a folder and a plain name"},
      {"/etc/passwd 2\n{}", "file 1: \"/etc/passwd\" is not a folder and a plain name"},
      {"2_0.json 2\n{}", "file 1: \"2_0.json\" is not a folder and a plain name"},
      {"scenes/a/b.json 2\n{}", "file 1: \"scenes/a/b.json\" is not a folder and a plain name"},
      {"scenes\\b.json 2\n{}", "file 1: \"scenes\\b.json\" is not a folder and a plain name"},
      {" 2\n{}", "file 1: \"\" is not a folder and a plain name"},
  };
  for (const auto& [pack, expected] : cases) {
    SCOPED_TRACE(pack);
    std::string error;
    EXPECT_FALSE(FilePack::Read(pack, error));
    EXPECT_EQ(error, expected);
  }
}

}  // namespace
