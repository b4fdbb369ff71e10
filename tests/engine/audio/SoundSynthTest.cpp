// The synthesiser: a clip as long as its longest layer reaches, scaled to the recipe's peak, silent
// where every envelope has ended, the pitch moving as the sweep says, the same samples for the same
// recipe, and a recipe it cannot make logged and played as silence.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/SoundSynth.h"
#include "engine/core/Log.h"

namespace {

using engine::AudioClip;
using engine::Log;
using engine::SoundLayer;
using engine::SoundRecipe;
using engine::SoundSynth;
using engine::SoundWave;

constexpr int kRate = SoundSynth::kSampleRate;

float Peak(const std::vector<float>& samples, size_t from = 0, size_t to = SIZE_MAX) {
  float peak = 0;
  for (size_t i = from; i < std::min(to, samples.size()); ++i) peak = std::max(peak, std::fabs(samples[i]));
  return peak;
}

// Sign changes from negative to positive: one per period of a plain wave.
int Rises(const std::vector<float>& samples, size_t from, size_t to) {
  int rises = 0;
  for (size_t i = from + 1; i < to; ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
  return rises;
}

// A layer whose envelope is over after 0.06 s (attack 0.01, decay 0.05 to nothing), in a layer
// 0.2 s long, so the last 0.14 s must be silent.
SoundLayer ShortHit(SoundWave wave) {
  return {.wave = wave,
          .startHz = 300,
          .endHz = 300,
          .length = 0.2f,
          .attack = 0.01f,
          .decay = 0.05f,
          .release = 0};
}

TEST(SoundSynthTest, EachWaveFillsItsLayerAtThePeakAndIsSilentOnceItsEnvelopeEnds) {
  for (SoundWave wave : {SoundWave::Sine, SoundWave::Square, SoundWave::Triangle, SoundWave::Noise}) {
    SCOPED_TRACE(static_cast<int>(wave));
    const AudioClip clip = SoundSynth::Render({"hit", {ShortHit(wave)}, 0, 0.5f, 7});
    EXPECT_EQ(clip.path, "hit");
    EXPECT_EQ(clip.sampleRate, kRate);
    EXPECT_EQ(clip.channels, 1);
    ASSERT_EQ(clip.FrameCount(), static_cast<size_t>(std::lround(0.2 * kRate)));
    EXPECT_NEAR(Peak(clip.samples), 0.5f, 1e-6f);
    EXPECT_GT(Peak(clip.samples, 0, static_cast<size_t>(0.03 * kRate)), 0.2f);
    EXPECT_EQ(Peak(clip.samples, static_cast<size_t>(0.061 * kRate)), 0.0f);
    // A soft start: the first sample is the envelope's nothing.
    EXPECT_EQ(clip.samples.front(), 0.0f);
  }
}

TEST(SoundSynthTest, LayersMixAtTheirDelaysAndTheClipEndsWithTheLastOne) {
  SoundLayer late = ShortHit(SoundWave::Sine);
  late.delay = 0.5f;
  late.length = 0.1f;
  const AudioClip clip = SoundSynth::Render({"two", {ShortHit(SoundWave::Sine), late}, 0, 0.8f, 1});
  ASSERT_EQ(clip.FrameCount(), static_cast<size_t>(std::lround(0.6 * kRate)));
  EXPECT_LE(Peak(clip.samples), SoundSynth::kMaxPeak);
  // Silence between the first layer's end and the second layer's start, sound again after it.
  EXPECT_EQ(Peak(clip.samples, static_cast<size_t>(0.061 * kRate), static_cast<size_t>(0.5 * kRate)), 0.0f);
  EXPECT_GT(Peak(clip.samples, static_cast<size_t>(0.5 * kRate)), 0.3f);
}

TEST(SoundSynthTest, APitchHoldsOrSweepsAsTheLayerSays) {
  const SoundLayer steady{
      .startHz = 441, .endHz = 441, .length = 1, .attack = 0, .decay = 0, .sustain = 1, .release = 0};
  const AudioClip held = SoundSynth::Render({"held", {steady}, 0, 0.5f, 1});
  EXPECT_NEAR(Rises(held.samples, 0, held.samples.size()), 441, 1);

  // 200 Hz rising to 800 Hz exponentially: 200 to 400 in the first half, 400 to 800 in the second.
  SoundLayer sweep = steady;
  sweep.startHz = 200;
  sweep.endHz = 800;
  const AudioClip swept = SoundSynth::Render({"sweep", {sweep}, 0, 0.5f, 1});
  const size_t half = swept.samples.size() / 2;
  const int first = Rises(swept.samples, 0, half);
  const int second = Rises(swept.samples, half, swept.samples.size());
  EXPECT_NEAR(first, 144, 3);  // 0.5 s at the mean of an exponential sweep from 200 to 400 Hz
  EXPECT_NEAR(second, 289, 3);
}

TEST(SoundSynthTest, TheLowPassTakesTheEdgeOffNoise) {
  const SoundLayer hiss{
      .wave = SoundWave::Noise, .length = 0.5f, .attack = 0, .decay = 0, .sustain = 1, .release = 0};
  // How far the signal moves from one sample to the next, against its peak.
  const auto roughness = [](const AudioClip& clip) {
    double moved = 0;
    for (size_t i = 1; i < clip.samples.size(); ++i)
      moved += std::fabs(clip.samples[i] - clip.samples[i - 1]);
    return moved / static_cast<double>(clip.samples.size()) / Peak(clip.samples);
  };
  const double raw = roughness(SoundSynth::Render({"raw", {hiss}, 0, 0.5f, 3}));
  const double soft = roughness(SoundSynth::Render({"soft", {hiss}, 600, 0.5f, 3}));
  EXPECT_LT(soft, raw / 4);
}

TEST(SoundSynthTest, TheSameRecipeGivesTheSameSamplesAndTheSeedChangesTheNoise) {
  const SoundRecipe recipe{"mix", {ShortHit(SoundWave::Noise), ShortHit(SoundWave::Triangle)}, 2000, 0.6f, 5};
  EXPECT_EQ(SoundSynth::Render(recipe).samples, SoundSynth::Render(recipe).samples);
  SoundRecipe reseeded = recipe;
  reseeded.seed = 6;
  EXPECT_NE(SoundSynth::Render(recipe).samples, SoundSynth::Render(reseeded).samples);
}

TEST(SoundSynthTest, ARecipeThatCannotBeMadeIsLoggedOnceAndPlaysAsSilence) {
  const SoundLayer good = ShortHit(SoundWave::Sine);
  const auto with = [&good](auto change) {
    SoundLayer layer = good;
    change(layer);
    return SoundRecipe{"bad", {layer}, 0, 0.5f, 1};
  };
  struct Case {
    SoundRecipe recipe;
    const char* problem;
  };
  const std::vector<Case> cases = {
      {{"bad", {}, 0, 0.5f, 1}, "it has no layers"},
      {{"bad", {good}, 0, 0.9f, 1}, "its peak is not above 0 and at most 0.8"},
      {{"bad", {good}, 0, 0, 1}, "its peak is not above 0 and at most 0.8"},
      {{"bad", {good}, -5, 0.5f, 1}, "its low-pass is out of range"},
      {with([](SoundLayer& l) { l.length = 0; }), "a layer does not fit in 0 to 4 seconds"},
      {with([](SoundLayer& l) { l.delay = 3.9f; }), "a layer does not fit in 0 to 4 seconds"},
      {with([](SoundLayer& l) { l.length = NAN; }), "a layer does not fit in 0 to 4 seconds"},
      {with([](SoundLayer& l) { l.endHz = 5; }), "a layer's frequency is outside 20 to 10000 Hz"},
      {with([](SoundLayer& l) { l.attack = -0.1f; }),
       "a layer's envelope has a negative time or a sustain outside 0 to 1"},
      {with([](SoundLayer& l) { l.sustain = 2; }),
       "a layer's envelope has a negative time or a sustain outside 0 to 1"},
      {with([](SoundLayer& l) { l.gain = 3; }), "a layer's gain is outside 0 to 1"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.problem);
    Log::Clear();
    const AudioClip clip = SoundSynth::Render(each.recipe);
    EXPECT_EQ(clip.path, "bad");
    EXPECT_TRUE(clip.samples.empty());
    EXPECT_EQ(clip.Length(), 0.0f);
    EXPECT_THAT(Log::Texts(), testing::ElementsAre(std::string("Cannot make sound \"bad\": ") + each.problem +
                                                   "; it plays as silence"));
  }
}

}  // namespace
