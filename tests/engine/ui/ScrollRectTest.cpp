// Scroll views: the normalized position read and set under each movement type, the scrollbars
// kept in step both ways, the elastic spring-back, and touch dragging that does not click.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"

namespace uitest {
namespace {

using engine::MovementType;
using engine::ScrollRect;
using engine::Vector2;

void ExpectNearPosition(Vector2 actual, Vector2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

class ScrollRectTest : public UiTest {
 protected:
  // A 200 x 100 view at (100, 100) over content three times as wide and high, hung from the
  // view's upper left corner, with a button at the content's upper left.
  ScrollRectTest() {
    engine::Object& viewObject = AddRect("View", nullptr, {100, 100}, {200, 100}).GetObject();
    viewObject.AddComponent<engine::Image>();
    viewObject.AddComponent<engine::RectMask2D>();
    view = viewObject.AddComponent<ScrollRect>();
    content = &AddRect("Content", &viewObject, {0, 0}, {600, 300});
    content->anchorMin = content->anchorMax = content->pivot = {0, 1};
    content->anchoredPosition = {};
    view->content = content;
    AddButton("Entry", &content->GetObject(), {0, 260}, {100, 40});
    Layout();
  }

  ScrollRect* view = nullptr;
  engine::RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, NormalizedPositionUnderEachMovementType) {
  // Hung from the upper left: scrolled to the left end and the top end.
  ExpectNearPosition(view->NormalizedPosition(), {0, 1});
  view->movementType = MovementType::Clamped;
  view->SetNormalizedPosition({0.5f, 0.25f});
  ExpectNearPosition(view->NormalizedPosition(), {0.5f, 0.25f});
  // Half of the 400 px hidden width lies to the left of the view.
  EXPECT_NEAR(view->ContentBounds().XMin(), view->ViewBounds().XMin() - 200, 1e-3f);
  view->SetNormalizedPosition({1.5f, -0.5f});
  ExpectNearPosition(view->NormalizedPosition(), {1, 0});
  view->movementType = MovementType::Unrestricted;
  view->SetNormalizedPosition({1.5f, -0.5f});
  ExpectNearPosition(view->NormalizedPosition(), {1.5f, -0.5f});
  EXPECT_LT(view->ContentBounds().XMax(), view->ViewBounds().XMax());
}

TEST_F(ScrollRectTest, ElasticContentSpringsBackWhenLeftPastAnEnd) {
  view->movementType = MovementType::Elastic;
  view->SetHorizontalNormalizedPosition(1.25f);
  EXPECT_NEAR(view->HorizontalNormalizedPosition(), 1.25f, 1e-4f);
  host.RunSeconds(1);
  EXPECT_NEAR(view->HorizontalNormalizedPosition(), 1, 1e-3f);
  EXPECT_NEAR(view->VerticalNormalizedPosition(), 1, 1e-3f);
}

TEST_F(ScrollRectTest, ScrollbarsFollowThePositionAndMoveIt) {
  engine::Object& barObject = AddRect("HorizontalBar", nullptr, {100, 80}, {200, 20}).GetObject();
  barObject.AddComponent<engine::Image>();
  auto* bar = barObject.AddComponent<engine::Scrollbar>();
  view->SetHorizontalScrollbar(bar);
  EXPECT_NEAR(bar->Size(), 200.0f / 600.0f, 1e-5f);
  EXPECT_EQ(bar->Value(), 0);
  view->SetHorizontalNormalizedPosition(0.75f);
  EXPECT_NEAR(bar->Value(), 0.75f, 1e-5f);
  bar->SetValue(0.25f);
  EXPECT_NEAR(view->HorizontalNormalizedPosition(), 0.25f, 1e-4f);
  // A bar no longer attached moves the view no more.
  view->SetHorizontalScrollbar(nullptr);
  bar->SetValue(1);
  EXPECT_NEAR(view->HorizontalNormalizedPosition(), 0.25f, 1e-4f);
}

TEST_F(ScrollRectTest, FingerDragScrollsInsteadOfClicking) {
  using engine::TouchPhase;
  view->movementType = MovementType::Clamped;
  view->vertical = false;
  Finger(7, TouchPhase::Began, {150, 180});  // on the entry button
  Finger(7, TouchPhase::Moved, {110, 150});
  Finger(7, TouchPhase::Ended, {110, 150});
  EXPECT_TRUE(clicks.empty());
  // 40 px to the left of the 400 px hidden width; the vertical part is locked.
  ExpectNearPosition(view->NormalizedPosition(), {0.1f, 1});
  // A short wobble below the drag threshold is still a tap.
  Finger(8, TouchPhase::Began, {130, 180});
  Finger(8, TouchPhase::Ended, {134, 178});
  EXPECT_EQ(clicks, (std::vector<std::string>{"Entry"}));
}

TEST_F(ScrollRectTest, ContentAsLargeAsTheViewHasPositionZero) {
  content->SetSizeDelta({200, 100});
  ExpectNearPosition(view->NormalizedPosition(), {0, 0});
}

}  // namespace
}  // namespace uitest
