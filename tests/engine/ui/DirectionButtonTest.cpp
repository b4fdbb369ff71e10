// The on-screen direction pad raises the same direction texts as a swipe, by a real click.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/DirectionButton.h"

namespace uitest {
namespace {

class DirectionButtonTest : public UiTest {};

TEST_F(DirectionButtonTest, AClickOnAPadButtonRaisesItsDirectionWhileEnabled) {
  engine::Button& upRight = AddButton("UpRight", nullptr, {200, 200}, {60, 60});
  auto* pad = upRight.GetObject().AddComponent<engine::DirectionButton>();
  pad->direction = "Up & Right";
  std::vector<std::string> raised;
  pad->pressed.AddListener([&](const engine::Argument& a) { raised.push_back(std::get<std::string>(a)); });
  Click({230, 230});
  EXPECT_EQ(raised, std::vector<std::string>{"Up & Right"});
  pad->SetEnabled(false);
  Click({230, 230});
  upRight.SetInteractable(false);
  pad->SetEnabled(true);
  Click({230, 230});
  EXPECT_EQ(raised.size(), 1u);
}

}  // namespace
}  // namespace uitest
