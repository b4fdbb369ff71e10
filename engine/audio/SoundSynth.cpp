// Makes short sound effects in memory from a recipe.
#include "engine/audio/SoundSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Builds the samples of a sound from a recipe of layers. Render has Problem check the recipe,
// mixes the layers in with AddLayer, filters the mix and scales it to the recipe's peak. For each
// sample AddLayer multiplies a waveform value from Wave by the level from Envelope. These helpers
// do not check their input and rely on Problem having passed it. The noise and filter states start
// afresh in each call, so one render does not affect the next.
constexpr double kTwoPi = 6.283185307179586;
constexpr float kMinHz = 20;
constexpr float kMaxHz = 10000;

// A small xorshift generator: the same seed gives the same noise on every platform.
class Noise {
 public:
  // Xorshift never leaves the state 0, so a seed of 0 is replaced.
  explicit Noise(uint32_t seed) : m_state(seed != 0 ? seed : 0x9E3779B9u) {}
  float Next() {
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    // Maps the state to -1..1; a state of 2147483648 gives 0.
    return static_cast<float>(m_state) / 2147483648.0f - 1.0f;
  }

 private:
  uint32_t m_state;
};

// One cycle of a sine, read with linear steps between its points: the music's long notes make
// millions of samples, and a sine per sample is slow in the web build. The steps are within a
// millionth of the true sine.
constexpr int kSineSteps = 4096;

float TableSine(double phase) {
  static const std::array<float, kSineSteps + 1> table = [] {
    std::array<float, kSineSteps + 1> points{};
    for (int i = 0; i <= kSineSteps; ++i) points[static_cast<size_t>(i)] = static_cast<float>(std::sin(kTwoPi * i / kSineSteps));
    return points;
  }();
  const double at = phase * kSineSteps;
  // The cap keeps index + 1 inside the table, whose extra last point closes the cycle. Phase 0.25
  // gives index 1024 and fraction 0, the sine's top.
  const int index = std::min(static_cast<int>(at), kSineSteps - 1);
  const float fraction = static_cast<float>(at - index);
  return table[static_cast<size_t>(index)] + fraction * (table[static_cast<size_t>(index) + 1] - table[static_cast<size_t>(index)]);
}

float Envelope(const SoundLayer& layer, float t) {
  if (t < 0 || t >= layer.length) return 0;
  float level = layer.sustain;
  // A stage of length 0 is never entered, here or in the release below, so none of the divisions
  // is by 0.
  if (t < layer.attack) {
    level = t / layer.attack;
  } else if (t < layer.attack + layer.decay) {
    // Falls from 1 to the sustain level: with sustain 0.5, halfway through the decay the level is
    // 0.75.
    level = 1 - (1 - layer.sustain) * (t - layer.attack) / layer.decay;
  }
  const float untilEnd = layer.length - t;
  // The release scales whatever level the other stages gave, so it may overlap them without a
  // jump. With a release of 0.2 and 0.05 seconds left, a quarter remains.
  if (untilEnd < layer.release) level *= untilEnd / layer.release;
  return level;
}

float Wave(SoundWave wave, double phase, Noise& noise) {
  switch (wave) {
    case SoundWave::Sine:
      return TableSine(phase);
    case SoundWave::Square:
      return phase < 0.5 ? 1.0f : -1.0f;
    case SoundWave::Triangle:
      return static_cast<float>(phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase);
    // Noise ignores the phase, so a noise layer's frequencies do not affect its sound, though they
    // must still pass Problem.
    case SoundWave::Noise:
      return noise.Next();
  }
  return 0;
}

void AddLayer(const SoundLayer& layer, unsigned seed, std::vector<float>& mix) {
  Noise noise(seed);
  const size_t first = static_cast<size_t>(std::lround(layer.delay * SoundSynth::kSampleRate));
  const size_t count = static_cast<size_t>(std::lround(layer.length * SoundSynth::kSampleRate));
  // The pitch moves by a constant ratio per sample, from startHz to endHz over the layer.
  const double ratio =
      std::pow(static_cast<double>(layer.endHz) / layer.startHz, 1.0 / std::max<size_t>(count, 1));
  // Cycles per sample stay below one (10 kHz at most), so one subtraction keeps the phase in 0..1.
  double step = static_cast<double>(layer.startHz) / SoundSynth::kSampleRate;
  double phase = 0;
  // Delay and length are rounded apart, but the buffer is sized from their sum: 10.5 and 10.5
  // samples become 11 + 11 = 22 in a buffer of 21. The second test stops at its end.
  for (size_t i = 0; i < count && first + i < mix.size(); ++i) {
    const float t = static_cast<float>(i) / SoundSynth::kSampleRate;
    mix[first + i] += layer.gain * Envelope(layer, t) * Wave(layer.wave, phase, noise);
    phase += step;
    if (phase >= 1) phase -= 1;
    // A constant ratio covers equal intervals in equal times: from 400 to 100 Hz the layer passes
    // 200 halfway, not 250.
    step *= ratio;
  }
}

void LowPass(float cutoffHz, std::vector<float>& samples) {
  const float alpha = 1 - static_cast<float>(std::exp(-kTwoPi * cutoffHz / SoundSynth::kSampleRate));
  float state = 0;
  // Each output moves the share alpha of the way from the last output to the new sample; a lower
  // cutoff gives a smaller alpha and a duller sound.
  for (float& sample : samples) sample = state += alpha * (sample - state);
}

}  // namespace

std::string SoundSynth::Problem(const SoundRecipe& recipe) {
  if (recipe.layers.empty()) return "it has no layers";
  // Written as a negated range so that NaN is refused too; the layer tests below have the same
  // form.
  if (!(recipe.peak > 0 && recipe.peak <= kMaxPeak)) return "its peak is not above 0 and at most 0.8";
  // 0 is allowed and means that Render skips the filter.
  if (recipe.lowPassHz < 0 || recipe.lowPassHz > kMaxHz) return "its low-pass is out of range";
  for (const SoundLayer& layer : recipe.layers) {
    if (!(layer.length > 0 && layer.delay >= 0 && layer.delay + layer.length <= kMaxLength))
      return "a layer does not fit in 0 to 4 seconds";
    // The lower bound also keeps startHz above 0, which AddLayer divides by.
    if (!(layer.startHz >= kMinHz && layer.startHz <= kMaxHz && layer.endHz >= kMinHz &&
          layer.endHz <= kMaxHz))
      return "a layer's frequency is outside 20 to 10000 Hz";
    if (!(layer.attack >= 0 && layer.decay >= 0 && layer.release >= 0 && layer.sustain >= 0 &&
          layer.sustain <= 1))
      return "a layer's envelope has a negative time or a sustain outside 0 to 1";
    if (!(layer.gain >= 0 && layer.gain <= 1)) return "a layer's gain is outside 0 to 1";
  }
  return {};
}

AudioClip SoundSynth::Render(const SoundRecipe& recipe) {
  AudioClip clip;
  clip.path = recipe.name;
  clip.sampleRate = kSampleRate;
  clip.channels = 1;
  if (const std::string problem = Problem(recipe); !problem.empty()) {
    Log::Warning("Cannot make sound \"", recipe.name, "\": ", problem, "; it plays as silence");
    return clip;
  }
  float seconds = 0;
  for (const SoundLayer& layer : recipe.layers) seconds = std::max(seconds, layer.delay + layer.length);
  clip.samples.assign(static_cast<size_t>(std::lround(seconds * kSampleRate)), 0.0f);
  // Each layer gets its own seed, so two noise layers do not repeat the same sequence.
  for (size_t i = 0; i < recipe.layers.size(); ++i)
    AddLayer(recipe.layers[i], recipe.seed + static_cast<unsigned>(i), clip.samples);
  // Filtering changes the level, so it must come before the peak is measured.
  if (recipe.lowPassHz > 0) LowPass(recipe.lowPassHz, clip.samples);
  float loudest = 0;
  for (float sample : clip.samples) loudest = std::max(loudest, std::fabs(sample));
  if (loudest > 0) {
    const float scale = recipe.peak / loudest;
    for (float& sample : clip.samples) sample *= scale;
  }
  return clip;
}

}  // namespace engine
