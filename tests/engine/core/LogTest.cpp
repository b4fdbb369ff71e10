// The log's lines: control characters in names and texts from data are written out, so no name can
// break a line or forge one of its own.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace coretest {
namespace {

TEST(LogTest, ControlCharactersFromDataAreWrittenOutAndEveryLineStaysOneLine) {
  struct Case {
    std::string name;
    std::string shown;
  };
  const Case cases[] = {
      {"Guard\n[120 2.000] YOU WIN", "Guard\\n[120 2.000] YOU WIN"},
      {"Door\r\nKey\t2", "Door\\r\\nKey\\t2"},
      {std::string("Nul\0Bell\a", 9), "Nul\\x00Bell\\x07"},
      {"\x1B[2JEsc\x7F", "\\x1B[2JEsc\\x7F"},
      {"Next\xC2\x85Line", "Next\\u0085Line"},             // a C1 control character
      {"Охранник \xC2\xA0№1 ✓", "Охранник \xC2\xA0№1 ✓"},  // printable text beyond ASCII is kept
      {"Back\\slash \"quoted\"", "Back\\slash \"quoted\""},
  };
  engine::World world;
  for (const Case& c : cases) {
    engine::Log::Clear();
    engine::Object& object = world.CreateObject(c.name);
    engine::Log::Info("Scene \"", c.name, "\" refused");
    engine::Log::Warning(&object, " stands on key ", c.name);
    ASSERT_EQ(engine::Log::Lines().size(), 2u);
    EXPECT_EQ(engine::Log::Lines()[0].text, "Scene \"" + c.shown + "\" refused");
    EXPECT_EQ(engine::Log::Lines()[1].text, c.shown + " (Object) stands on key " + c.shown);
    for (const engine::LogLine& line : engine::Log::Lines()) {
      EXPECT_EQ(line.text.find_first_of("\n\r"), std::string::npos) << line.text;
    }
    world.Destroy(object);
  }
}

TEST(LogTest, TheSinkSeesTheWrittenOutLine) {
  std::string printed;
  engine::Log::SetSink([&printed](const engine::LogLine& line) { printed = line.text; });
  engine::Log::Warning("Level \"1_0\nSETUP LEVEL\" not found");
  engine::Log::SetSink(nullptr);
  EXPECT_EQ(printed, "Level \"1_0\\nSETUP LEVEL\" not found");
}

}  // namespace
}  // namespace coretest
