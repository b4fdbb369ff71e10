// Makes short sound effects in memory from a recipe: layered oscillators with a pitch sweep and
// their own envelope, mixed, softened by a low-pass and scaled to a quiet peak. The same recipe
// always gives the same samples, so a clip sounds alike on every machine and in every test.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

enum class SoundWave { Sine, Square, Triangle, Noise };

// One voice of a sound: a wave from `startHz` sweeping to `endHz` (exponentially, as the ear hears
// pitch), under an attack-decay-sustain-release envelope, starting `delay` seconds into the clip.
// The envelope rises over `attack`, falls to `sustain` over `decay`, holds, and falls to silence
// over the last `release` seconds of the layer's `length`.
struct SoundLayer {
  SoundWave wave = SoundWave::Sine;
  float startHz = 440;
  float endHz = 440;
  float gain = 1;
  float delay = 0;
  float length = 0.1f;
  float attack = 0.005f;
  float decay = 0.05f;
  float sustain = 0;
  float release = 0.02f;
};

struct SoundRecipe {
  std::string name;  // the clip's asset path
  std::vector<SoundLayer> layers;
  float lowPassHz = 0;  // 0 for none
  float peak = 0.6f;    // the loudest sample, at most kMaxPeak
  unsigned seed = 1;    // of the noise layers
};

class SoundSynth {
 public:
  static constexpr int kSampleRate = 22050;
  static constexpr float kMaxPeak = 0.8f;
  static constexpr float kMaxLength = 4;

  // The recipe's clip, mono at kSampleRate, as long as its longest layer reaches. A recipe that
  // cannot be made (no layers, a length or frequency out of range) is logged once and gives an
  // empty clip under its name, which plays as silence.
  static AudioClip Render(const SoundRecipe& recipe);
  // Why the recipe cannot be made, or empty when it can.
  static std::string Problem(const SoundRecipe& recipe);
};

}  // namespace engine
