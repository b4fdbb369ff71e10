// Horizontal layout groups: children placed side by side with padding, spacing and alignment,
// placed again on a spacing change, a dirty mark or a text change, and sized to their labels.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"

namespace uitest {
namespace {

using engine::HorizontalLayoutGroup;
using engine::RectTransform;
using engine::TextAnchor;

class LayoutTest : public UiTest {
 protected:
  // A 600 x 100 bar at (100, 100) with three children 100, 50 and 80 wide, 5 px padding all
  // round and 10 px apart.
  LayoutTest() {
    bar = &AddRect("Bar", nullptr, {100, 100}, {600, 100}).GetObject();
    group = bar->AddComponent<HorizontalLayoutGroup>();
    group->SetSpacing(10);
    group->SetPadding(5, 5, 5, 5);
    const float widths[] = {100, 50, 80};
    for (int i = 0; i < 3; ++i)
      children.push_back(&AddRect("Item" + std::to_string(i), bar, {0, 0}, {widths[i], 40}));
    Layout();
  }

  std::vector<float> Lefts() const {
    std::vector<float> lefts;
    for (const RectTransform* child : children) lefts.push_back(child->GetWorldCorners()[0].x);
    return lefts;
  }

  engine::Object* bar = nullptr;
  HorizontalLayoutGroup* group = nullptr;
  std::vector<RectTransform*> children;
};

TEST_F(LayoutTest, ChildrenSitSideBySideFromTheUpperLeft) {
  EXPECT_EQ(Lefts(), (std::vector<float>{105, 215, 275}));
  for (const RectTransform* child : children) EXPECT_FLOAT_EQ(child->GetWorldCorners()[1].y, 195);
  EXPECT_FLOAT_EQ(group->PreferredWidth(), 5 + 100 + 10 + 50 + 10 + 80 + 5);
}

TEST_F(LayoutTest, SpacingChangeRebuildsAndNothingElseDoes) {
  // Moved by hand, a child stays put while the group has no reason to place it again.
  children[1]->SetAnchoredPosition({0, 0});
  Layout();
  EXPECT_NE(Lefts()[1], 215);
  group->SetSpacing(20);
  EXPECT_TRUE(group->IsLayoutDirty());
  Layout();
  EXPECT_EQ(Lefts(), (std::vector<float>{105, 225, 295}));
  children[1]->SetAnchoredPosition({0, 0});
  group->MarkLayoutDirty();
  Frame();
  EXPECT_EQ(Lefts(), (std::vector<float>{105, 225, 295}));
  // A child switched off leaves no gap.
  children[1]->GetObject().SetActive(false);
  Layout();
  EXPECT_EQ(Lefts()[2], 225);
}

TEST_F(LayoutTest, AlignmentPlacesTheRowInTheGroup) {
  group->SetChildAlignment(TextAnchor::MiddleCenter);
  Layout();
  // The row is 250 wide in an inner area of 590 starting at 105: 170 spare on each side.
  EXPECT_EQ(Lefts(), (std::vector<float>{275, 385, 445}));
  EXPECT_FLOAT_EQ(children[0]->GetWorldCorners()[0].y, 130);
  group->SetChildAlignment(TextAnchor::LowerRight);
  Layout();
  EXPECT_FLOAT_EQ(children[2]->GetWorldCorners()[3].x, 695);
  EXPECT_FLOAT_EQ(children[2]->GetWorldCorners()[0].y, 105);
}

TEST_F(LayoutTest, ControlledChildrenTakeTheirLabelsWidthAndFollowTextChanges) {
  group->SetChildControl(true, false);
  auto* label = children[0]->GetObject().AddComponent<engine::Text>();
  label->fontSize = 20;
  label->SetText("Play");
  children[1]->GetObject().AddComponent<engine::LayoutElement>()->preferredWidth = 30;
  children[2]->GetObject().AddComponent<engine::LayoutElement>()->ignoreLayout = true;
  Layout();
  const float playWidth = label->PreferredWidth();
  EXPECT_GT(playWidth, 30);
  EXPECT_FLOAT_EQ(children[0]->Size().x, playWidth);
  EXPECT_FLOAT_EQ(Lefts()[1], 105 + playWidth + 10);
  // A longer label widens its child and pushes the next one along at the next pass.
  label->SetText("Настройки");
  EXPECT_TRUE(group->IsLayoutDirty());
  Layout();
  EXPECT_GT(label->PreferredWidth(), playWidth);
  EXPECT_FLOAT_EQ(Lefts()[1], 105 + label->PreferredWidth() + 10);
  // With force-expand the spare width is shared.
  group->SetChildForceExpand(true, false);
  Layout();
  EXPECT_FLOAT_EQ(children[1]->GetWorldCorners()[3].x, 695);
}

}  // namespace
}  // namespace uitest
