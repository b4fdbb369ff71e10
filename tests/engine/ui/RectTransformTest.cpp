// Rectangles placed by anchors, pivot, size difference and position inside nested parents; the
// canvas sized to the screen through its scaler, with pixels as world units.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasScaler.h"

namespace uitest {
namespace {

using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

void ExpectNear(Vector2 actual, Vector2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

void ExpectNear(Vector3 actual, Vector2 expected) { ExpectNear(Vector2{actual.x, actual.y}, expected); }

class RectTransformTest : public UiTest {
 protected:
  // A panel stretched over the canvas with a 50 px margin, and a badge pinned 10 px inside the
  // panel's upper right corner.
  RectTransformTest() {
    auto& panelObject = world.CreateObject("Panel", canvasObject);
    panel = panelObject.AddComponent<RectTransform>();
    panel->anchorMin = {0, 0};
    panel->anchorMax = {1, 1};
    panel->sizeDelta = {-100, -100};
    auto& badgeObject = world.CreateObject("Badge", &panelObject);
    badge = badgeObject.AddComponent<RectTransform>();
    badge->anchorMin = badge->anchorMax = badge->pivot = {1, 1};
    badge->anchoredPosition = {-10, -10};
    badge->sizeDelta = {50, 20};
    Layout();
  }

  RectTransform* panel = nullptr;
  RectTransform* badge = nullptr;
};

TEST_F(RectTransformTest, NestedRectanglesResolveAgainstTheirParents) {
  EXPECT_EQ(panel->Size(), (Vector2{700, 500}));
  const auto corners = badge->GetWorldCorners();
  ExpectNear(corners[0], {690, 520});
  ExpectNear(corners[1], {690, 540});
  ExpectNear(corners[2], {740, 540});
  ExpectNear(corners[3], {740, 520});
  ExpectNear(badge->WorldCenter(), {715, 530});
  // The badge's pivot is its upper right corner, so its own rectangle lies left of and below it.
  EXPECT_EQ(badge->GetRect().Min(), (Vector2{-50, -20}));
  // In the panel's space, whose origin is the panel's centre (400, 300) on the screen.
  ExpectNear(badge->CenterIn(*panel), {315, 230});
  ExpectNear(panel->WorldToLocal(badge->LocalToWorld({-25, -10})), {315, 230});
  // The transform carries the same placement, for code that works with positions.
  ExpectNear(badge->GetTransform().Position(), {740, 540});
}

TEST_F(RectTransformTest, ResizingAParentMovesWhatIsAnchoredToIt) {
  panel->SetSizeDelta({-300, -100});
  ExpectNear(badge->GetWorldCorners()[2], {640, 540});
  panel->SetPivot({0, 0});
  // Under stretched anchors the pivot's reference point moves with the pivot: with a pivot at the
  // lower left, the panel starts at the anchors' lower left corner and the badge follows.
  ExpectNear(panel->GetWorldCorners()[0], {0, 0});
  ExpectNear(badge->GetWorldCorners()[2], {490, 490});
}

TEST_F(RectTransformTest, PlaceInParentCoversTheAreaWhateverTheAnchors) {
  badge->PlaceInParent({-300, -200, 120, 30});
  ExpectNear(badge->GetWorldCorners()[0], {100, 100});
  ExpectNear(badge->GetWorldCorners()[2], {220, 130});
  panel->anchorMin = {0.25f, 0.25f};
  panel->anchorMax = {0.75f, 0.75f};
  panel->PlaceInParent({-100, -50, 300, 200});
  ExpectNear(panel->GetWorldCorners()[0], {300, 250});
  EXPECT_EQ(panel->Size(), (Vector2{300, 200}));
}

TEST_F(RectTransformTest, ScreenCanvasFollowsTheScreenAndItsScaler) {
  EXPECT_EQ(canvasObject->GetComponent<RectTransform>()->Size(), (Vector2{800, 600}));
  auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
  scaler->uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {400, 300};
  engine::Screen::SetResolution(1600, 600, false);
  Layout();
  // Twice as wide as the reference and exactly as high: matching the height gives a scale of 2.
  scaler->matchWidthOrHeight = 1;
  Layout();
  EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2);
  EXPECT_EQ(canvasObject->GetComponent<RectTransform>()->Size(), (Vector2{800, 300}));
  // Canvas units scale, world units stay pixels: the badge's corner is 20 px inside the screen's.
  ExpectNear(badge->GetWorldCorners()[2], {1600 - 100 - 20, 600 - 100 - 20});
}

TEST(CanvasScalerTest, ScaleFactorForEachMatchMode) {
  engine::RegisterUiTypes(engine::TypeRegistry::Instance());
  struct Case {
    engine::ScaleMode mode;
    engine::ScreenMatchMode match;
    float matchWidthOrHeight;
    Vector2 screen;
    float expected;
  };
  using engine::ScaleMode;
  using engine::ScreenMatchMode;
  const Case cases[] = {
      {ScaleMode::ConstantPixelSize, ScreenMatchMode::MatchWidthOrHeight, 0, {1600, 600}, 1.5f},
      {ScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 0, {1600, 600}, 2},
      {ScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 1, {1600, 600}, 1},
      // Halfway on a log scale between 2 and 1 is the square root of 2, not 1.5.
      {ScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 0.5f, {1600, 600}, 1.41421356f},
      {ScaleMode::ScaleWithScreenSize, ScreenMatchMode::Expand, 0, {1600, 600}, 1},
      {ScaleMode::ScaleWithScreenSize, ScreenMatchMode::Shrink, 0, {1600, 600}, 2},
      {ScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 0, {0, 0}, 1},
  };
  engine::World world;
  auto* scaler = world.CreateObject("Canvas").AddComponent<engine::CanvasScaler>();
  scaler->scaleFactor = 1.5f;
  scaler->referenceResolution = {800, 600};
  for (const Case& c : cases) {
    scaler->uiScaleMode = c.mode;
    scaler->screenMatchMode = c.match;
    scaler->matchWidthOrHeight = c.matchWidthOrHeight;
    EXPECT_NEAR(scaler->ScaleFactorFor(c.screen), c.expected, 1e-5f)
        << "screen " << c.screen.x << "x" << c.screen.y << " match " << c.matchWidthOrHeight;
  }
}

}  // namespace
}  // namespace uitest
