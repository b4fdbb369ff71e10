// The track a slider's or scrollbar's value runs along, in each of its four directions, and a
// scrollbar that runs top to bottom driven by the pointer and the keys.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/ValueTrack.h"

namespace uitest {
namespace {

using engine::MoveDirection;
using engine::SliderDirection;
using engine::ValueTrack;
using engine::Vector2;

class ValueTrackTest : public UiTest {};

TEST_F(ValueTrackTest, EachDirectionReadsThePointerPlacesPartsAndStepsItsOwnWay) {
  // A square track, so only the direction tells the axes apart; the point is a quarter of the way
  // from the left and three quarters of the way up.
  engine::RectTransform& track = AddRect("Track", nullptr, {100, 100}, {200, 200});
  engine::RectTransform& part = AddRect("Part", &track.GetObject(), {0, 0}, {0, 0});
  Layout();
  const Vector2 point{150, 250};
  const struct {
    SliderDirection direction;
    float fraction;
    Vector2 anchorMin;  // of a part spanned from 0.2 to 0.5 of the way along
    Vector2 anchorMax;
    float steps[4];  // for Left, Right, Up, Down
  } cases[] = {
      {SliderDirection::LeftToRight, 0.25f, {0.2f, 0.1f}, {0.5f, 0.9f}, {-1, 1, 0, 0}},
      {SliderDirection::RightToLeft, 0.75f, {0.5f, 0.1f}, {0.8f, 0.9f}, {1, -1, 0, 0}},
      {SliderDirection::BottomToTop, 0.75f, {0.1f, 0.2f}, {0.9f, 0.5f}, {0, 0, 1, -1}},
      {SliderDirection::TopToBottom, 0.25f, {0.1f, 0.5f}, {0.9f, 0.8f}, {0, 0, -1, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.direction));
    const ValueTrack along = ValueTrack::Along(c.direction);
    EXPECT_FLOAT_EQ(along.FractionAt(track, point), c.fraction);
    // Anchors across the track are the part's own and stay.
    part.SetAnchors({0.1f, 0.1f}, {0.9f, 0.9f});
    along.Span(part, 0.2f, 0.5f);
    EXPECT_FLOAT_EQ(part.anchorMin.x, c.anchorMin.x);
    EXPECT_FLOAT_EQ(part.anchorMin.y, c.anchorMin.y);
    EXPECT_FLOAT_EQ(part.anchorMax.x, c.anchorMax.x);
    EXPECT_FLOAT_EQ(part.anchorMax.y, c.anchorMax.y);
    const MoveDirection moves[] = {MoveDirection::Left, MoveDirection::Right, MoveDirection::Up,
                                   MoveDirection::Down};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(along.StepOf(moves[i]), c.steps[i]) << "move " << i;
  }
  // A point beyond the track's end reads as the end.
  EXPECT_FLOAT_EQ(ValueTrack::Along(SliderDirection::LeftToRight).FractionAt(track, {400, 150}), 1);
}

TEST_F(ValueTrackTest, ATopToBottomScrollbarFollowsThePointerAndTheKeys) {
  engine::RectTransform& barRect = AddRect("Bar", nullptr, {100, 100}, {20, 200});
  barRect.GetObject().AddComponent<engine::Image>();
  auto* bar = barRect.GetObject().AddComponent<engine::Scrollbar>();
  engine::RectTransform& handle = AddRect("Handle", &barRect.GetObject(), {0, 0}, {0, 0});
  handle.anchorMax = {1, 0};
  bar->handleRect = &handle;
  bar->direction = engine::ScrollbarDirection::TopToBottom;
  bar->SetSize(0.2f);
  listener->Bind(bar->onValueChanged, "OnAmount");
  // Held by its middle: 140 px down the bar is 0.7 of the way, less half the handle over the
  // 0.8 the handle travels.
  Mouse({110, 160}, true);
  const float dragged = bar->Value();
  EXPECT_FLOAT_EQ(dragged, 0.75f);
  EXPECT_FLOAT_EQ(handle.anchorMin.y, 0.2f);
  EXPECT_FLOAT_EQ(handle.anchorMax.y, 0.4f);
  EXPECT_EQ(handle.anchorMax.x, 1);
  Mouse({110, 160}, false);
  // Down goes on towards the bottom end, by a tenth; across the bar the keys leave it alone.
  PressKey(engine::Key::Down);
  EXPECT_FLOAT_EQ(bar->Value(), 0.85f);
  EXPECT_FALSE(bar->OnMove(MoveDirection::Left));
  EXPECT_FLOAT_EQ(bar->Value(), 0.85f);
  // One event a change, with the new value.
  EXPECT_EQ(listener->calls, (std::vector<std::string>{"amount " + engine::FormatNumber(dragged),
                                                       "amount " + engine::FormatNumber(bar->Value())}));
}

}  // namespace
}  // namespace uitest
