// Paths read from data: the one check that keeps them inside the data folder, and its one line.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/DataPath.h"
#include "engine/core/Log.h"

namespace coretest {
namespace {

TEST(DataPathTest, OnlyPathsThatStayInsideTheDataFolderPass) {
  // The path is a std::string with an explicit length so that the last case can hold a null byte:
  // 16 characters, the null and ".txt" make 21. A plain literal would end at the null and look
  // like a good path.
  struct Case {
    std::string path;
    bool inside;
  };
  // What counts is whether a path climbs above its start at some point: "sounds/../music" goes
  // down one, back to zero and down again, while "sounds/../../outside.wav" ends up one level
  // above.
  const Case cases[] = {
      {"sounds/click.wav", true},
      {"./animators/Piece.json", true},
      {"sounds/../music/theme.ogg", true},
      {"a//b/./c.wav", true},
      {"..hidden/file", true},  // a name that starts with dots is still a name
      {"", false},
      {"..", false},
      {"../../../../../../etc/passwd", false},
      {"sounds/../../outside.wav", false},
      {"sounds/./../..", false},
      {"/etc/passwd", false},
      {"\\\\server\\share\\file", false},
      {"sounds\\..\\..\\outside.wav", false},
      {"C:/Windows/win.ini", false},
      {"file:///etc/passwd", false},
      {std::string("sounds/click.wav\0.txt", 21), false},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::DataPath::IsInside(c.path), c.inside) << c.path;
}

TEST(DataPathTest, ARefusedPathIsLoggedOnceAndNotJoined) {
  // The log is shared by the whole program, so lines left by earlier tests must go before the
  // count below means anything.
  engine::Log::Clear();
  EXPECT_EQ(engine::DataPath::Resolve("game/data", "fonts/Title.ttf", "Font", "unused"),
            "game/data/fonts/Title.ttf");
  // A folder that already ends in a slash does not get a second one.
  EXPECT_EQ(engine::DataPath::Resolve("game/data/", "a.csv", "Translations", "unused"), "game/data/a.csv");
  EXPECT_TRUE(engine::Log::Lines().empty());
  EXPECT_EQ(engine::DataPath::Resolve("game/data", "../x\n.csv", "Translations", "keeping the current table"),
            std::nullopt);
  // An assertion rather than an expectation, since the next lines read entry 0.
  ASSERT_EQ(engine::Log::Lines().size(), 1u);
  EXPECT_EQ(engine::Log::Lines()[0].level, engine::LogLevel::Warning);
  EXPECT_EQ(
      engine::Log::Lines()[0].text,
      "Translations \"../x\\n.csv\" refused: not a path inside the data folder; keeping the current table");
}

}  // namespace
}  // namespace coretest
