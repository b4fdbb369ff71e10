// Value tweens: how often their step and completion callbacks run, with what values, in what order.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/tween/TweenFixture.h"

namespace tweentest {
namespace {

using ::testing::ElementsAre;
using namespace engine;

// Runs tweens frame by frame on the fixture's object and records what their callbacks receive in
// locals captured by reference. At the fixture's rate 0.5 seconds take 30 frames, which is where
// the expected counts come from. A value tween with a duration takes its first step in a later
// frame, not in the starting call, while one of zero length does everything at once.
TEST_F(TweenTest, AValueTweenStepsOncePerFrameAndCompletesOnceAfterItsLastStep) {
  std::vector<float> values;
  int completions = 0;
  TweenValue(piece, 2.0f, 4.0f, 0.5f, [&](float value) { values.push_back(value); },
             {.onComplete = [&] {
               ++completions;
               // Checked inside the callback, because a count taken after the run could not show
               // that the last step came before completion.
               EXPECT_EQ(values.size(), 30u);
             }});
  EXPECT_TRUE(values.empty());
  EXPECT_TRUE(HasTween(piece, TweenKind::Custom));
  RunFrames(45);
  ASSERT_EQ(values.size(), 30u);
  EXPECT_EQ(completions, 1);
  // The fifteenth of 30 steps is halfway: 2 + 0.5 * (4 - 2) = 3.
  EXPECT_NEAR(values[14], 3.0f, 1e-5f);
  EXPECT_EQ(values.back(), 4.0f);
  for (size_t i = 1; i < values.size(); ++i) EXPECT_GT(values[i], values[i - 1]);
}

TEST_F(TweenTest, VectorAndColourValuesFollowTheirCurveAndEndExactly) {
  std::vector<Vector3> points;
  std::vector<Color> colours;
  float overshoot = 0;
  // Back curves leave the range on the way: OutBack(0.5) = 1.0876975.
  TweenValue(piece, 0.0f, 2.0f, 1.0f, [&](float v) { overshoot = v; }, {.ease = EaseType::OutBack});
  TweenValue(piece, Vector3{0, 0, 0}, Vector3{4, 8, 0}, 1.0f, [&](Vector3 v) { points.push_back(v); },
             {.ease = EaseType::OutQuad});
  // A fade that waits a quarter second before it starts.
  TweenValue(piece, Color::Clear(), Color::White(), 0.5f, [&](Color c) { colours.push_back(c); },
             {.delay = 0.25f, .ease = EaseType::InSine});
  RunFrames(15);
  EXPECT_TRUE(colours.empty());
  RunFrames(15);
  ASSERT_EQ(points.size(), 30u);
  EXPECT_EQ(points.back(), (Vector3{3, 6, 0}));  // OutQuad(0.5) = 0.75
  // 2 * 1.0876975 = 2.175395, past the end value of 2, so the curve's result must not be clamped.
  EXPECT_NEAR(overshoot, 2.175395f, 1e-5f);
  // The first 15 frames went into the delay; the next 15 gave one step each, half of the 0.5
  // second fade.
  ASSERT_EQ(colours.size(), 15u);
  EXPECT_NEAR(colours.back().a, 0.2928932f, 1e-5f);  // InSine(0.5)
  RunFrames(60);
  EXPECT_EQ(points.size(), 60u);
  EXPECT_EQ(points.back(), (Vector3{4, 8, 0}));
  EXPECT_EQ(colours.size(), 30u);
  EXPECT_EQ(colours.back(), Color::White());
}

TEST_F(TweenTest, TwoValueTweensOnOneObjectRunSideBySideInStartOrder) {
  // A fader starts its fade-off and its fade-on on the same graphic in one activation.
  std::vector<std::string> journal;
  Color shown;
  TweenValue(piece, Color::Black(), Color::Clear(), 0.5f, [&](Color c) { journal.push_back("off"); shown = c; });
  TweenValue(piece, Color::Clear(), Color::Black(), 0.5f, [&](Color c) { journal.push_back("on"); shown = c; });
  RunFrames(2);
  EXPECT_THAT(journal, ElementsAre("off", "on", "off", "on"));
  RunFrames(28);
  // Both tweens end in frame 30 and write the same variable; the one started later writes last, so
  // its end colour stays.
  EXPECT_EQ(shown, Color::Black());
}

TEST_F(TweenTest, AZeroDurationValueTweenStepsOnceWithItsEndAndCompletesInTheCall) {
  std::vector<float> values;
  int completions = 0;
  const TweenHandle tween = TweenValue(piece, 0.0f, 7.0f, 0.0f, [&](float v) { values.push_back(v); },
                                       {.onComplete = [&] { ++completions; }});
  EXPECT_THAT(values, ElementsAre(7.0f));
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(IsTweenRunning(tween));
}

TEST_F(TweenTest, ACompletionCallbackCanChainTheNextTween) {
  std::vector<uint64_t> completedAt;
  MoveTo(piece, {1, 0, 0}, 0.5f, {.onComplete = [&] {
                                    completedAt.push_back(Frame());
                                    MoveTo(piece, {1, 0, 1}, 0.5f,
                                           {.onComplete = [&] { completedAt.push_back(Frame()); }});
                                  }});
  RunFrames(60);
  // The second tween starts inside frame 30 and takes 30 frames of its own, so no frame is lost
  // between the two.
  EXPECT_THAT(completedAt, ElementsAre(30u, 60u));
  EXPECT_EQ(piece.GetTransform().Position(), (Vector3{1, 0, 1}));
}

}  // namespace
}  // namespace tweentest
