// Text labels measured with DejaVu Sans: preferred sizes, wrapping, and the overflow check that
// catches a translation too long for its button.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Text.h"

namespace uitest {
namespace {

using engine::Text;

class TextTest : public UiTest {
 protected:
  // A label filling a button 180 x 30, at 20 px: about one line high.
  Text& AddLabel(const std::string& text, bool wrap) {
    engine::Button& button = AddButton("Controls", nullptr, {100, 100}, {180, 30});
    auto* label = AddRect("Label", &button.GetObject(), {0, 0}, {180, 30}).GetObject().AddComponent<Text>();
    label->fontSize = 20;
    label->wrap = wrap;
    label->SetText(text);
    return *label;
  }
};

TEST_F(TextTest, RussianLabelOverflowsTheButtonTheEnglishOneFits) {
  Text& english = AddLabel("Control settings", true);
  EXPECT_FALSE(english.IsOverflowing());
  EXPECT_EQ(english.Layout().lineCount, 1);
  Text& russian = AddLabel("Настройки управления", true);
  // Wrapped, it takes two lines, and two lines do not fit 30 px.
  EXPECT_EQ(russian.Layout().lineCount, 2);
  EXPECT_TRUE(russian.IsOverflowing());
  EXPECT_GT(russian.PreferredHeight(), 30);
  // Unwrapped, it is simply too wide.
  russian.wrap = false;
  EXPECT_EQ(russian.Layout().lineCount, 1);
  EXPECT_GT(russian.PreferredWidth(), 180);
  EXPECT_TRUE(russian.IsOverflowing());
}

TEST_F(TextTest, PreferredSizeGrowsWithTheFontSizeAndTheText) {
  Text& label = AddLabel("Play", false);
  const float small = label.PreferredWidth();
  label.fontSize = 40;
  EXPECT_NEAR(label.PreferredWidth(), 2 * small, 1);
  label.SetText("Play\nPlay again");
  EXPECT_EQ(label.Layout().lineCount, 2);
  EXPECT_GT(label.PreferredWidth(), 2 * small);
}

TEST_F(TextTest, MissingFontFileIsReportedOnceAndLabelsStillMeasure) {
  Text& label = AddLabel("Настройки управления", true);
  label.font = "fonts/Gone.ttf";  // in the data folder, which has no such file
  EXPECT_GT(label.PreferredWidth(), 180);
  EXPECT_TRUE(label.IsOverflowing());
  label.SetText("Play");
  EXPECT_FALSE(label.IsOverflowing());
  ASSERT_EQ(engine::Log::Lines().size(), 1u);
  EXPECT_EQ(engine::Log::Lines()[0].level, engine::LogLevel::Warning);
  EXPECT_NE(engine::Log::Texts()[0].find("fonts/Gone.ttf"), std::string::npos);
}

// A label's font is a file of the data folder: one that names a file outside it is refused once,
// never opened, and the label is measured with DejaVu Sans.
TEST_F(TextTest, AFontOutsideTheDataFolderIsRefusedOnceAndTheLabelUsesDejaVuSans) {
  Text& plain = AddLabel("Настройки", false);
  const float width = plain.PreferredWidth();
  for (const char* font : {"../../../../usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                           "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"}) {
    engine::Log::Clear();
    Text& label = AddLabel("Настройки", false);
    label.font = font;
    EXPECT_FLOAT_EQ(label.PreferredWidth(), width) << font;
    label.SetText("Настройки управления");
    label.PreferredWidth();
    EXPECT_EQ(engine::Log::Texts(), (std::vector<std::string>{"Font \"" + std::string(font) +
                                                              "\" refused: not a path inside the data folder; "
                                                              "the label uses DejaVu Sans"}));
  }
}

}  // namespace
}  // namespace uitest
