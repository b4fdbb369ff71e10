// Plays a score through the synthesiser.
#include "engine/audio/MusicSequencer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <tuple>

#include "engine/audio/SoundSynth.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

using MakeRecipe = std::function<SoundRecipe(float hz, float seconds)>;

// Renders a score into one mono clip that can loop without a gap. Render lets Problem check the
// score, turns each distinct note into a recipe through the table in Recipes, has SoundSynth make
// its samples, and adds them at the note's step. Instruments and Problem read that same table, so
// an entry added there is known to all of them. The level is set last, when the whole mix exists.
// Pitch 69 is 440 Hz and 12 more doubles it, so 81 is 880 Hz.
float HzOf(int pitch) { return 440.0f * std::pow(2.0f, static_cast<float>(pitch - 69) / 12.0f); }

// A note shaped by its envelope, held for its length and let ring a little after it.
SoundLayer Held(SoundWave wave, float hz, float seconds, float gain, float attack, float sustain,
                float ring) {
  SoundLayer layer;
  layer.wave = wave;
  layer.startHz = layer.endHz = hz;
  layer.gain = gain;
  // Capped because SoundSynth refuses a longer layer and would return silence for the note.
  layer.length = std::min(seconds + ring, SoundSynth::kMaxLength);
  // Attack and decay get at most half the layer each, so both fit into a short note. A lead note
  // of 0.125 seconds with a ring of 0.15 lasts 0.275; its decay and release are cut to 0.1375
  // each.
  layer.attack = std::min(attack, layer.length * 0.5f);
  layer.decay = std::min(0.25f, layer.length * 0.5f);
  layer.sustain = sustain;
  layer.release = std::min(ring, layer.length * 0.5f);
  return layer;
}

// Each instrument's recipe for a note: soft waves, slow attacks for the pads, low-passed, so the
// music sits under the game's own sounds.
const std::map<std::string, MakeRecipe>& Recipes() {
  static const std::map<std::string, MakeRecipe> recipes = {
      {"pad",
       [](float hz, float s) {
         // The triangle runs 0.3 percent above the sine, so the two drift slowly against each
         // other: at 440 Hz they beat about 1.3 times a second.
         return SoundRecipe{"",
                            {Held(SoundWave::Sine, hz, s, 1, 0.35f, 0.8f, 0.6f),
                             Held(SoundWave::Triangle, hz * 1.003f, s, 0.35f, 0.5f, 0.7f, 0.6f)},
                            1800,
                            0.28f,
                            3};
       }},
      {"lead",
       [](float hz, float s) {
         return SoundRecipe{"", {Held(SoundWave::Triangle, hz, s, 1, 0.02f, 0.55f, 0.15f)}, 2600, 0.42f, 5};
       }},
      {"bell",
       [](float hz, float s) {
         // The overtone is capped below the synthesiser's limit of 10000 Hz; a note of 4000 Hz
         // would otherwise ask for 11040 and be refused.
         return SoundRecipe{
             "",
             {Held(SoundWave::Sine, hz, s, 1, 0.004f, 0.0f, 0.9f),
              Held(SoundWave::Sine, std::min(hz * 2.76f, 9000.0f), s, 0.25f, 0.004f, 0.0f, 0.4f)},
             5000,
             0.34f,
             7};
       }},
      {"pluck",
       [](float hz, float s) {
         return SoundRecipe{"",
                            {Held(SoundWave::Square, hz, s, 0.6f, 0.003f, 0.0f, 0.2f),
                             Held(SoundWave::Sine, hz, s, 1, 0.003f, 0.1f, 0.2f)},
                            1500,
                            0.36f,
                            9};
       }},
      {"bass",
       [](float hz, float s) {
         return SoundRecipe{"",
                            {Held(SoundWave::Sine, hz, s, 1, 0.01f, 0.7f, 0.08f),
                             Held(SoundWave::Triangle, hz, s, 0.4f, 0.01f, 0.5f, 0.08f)},
                            900,
                            0.5f,
                            11};
       }},
      {"kick",
       [](float, float) {
         // The drums ignore both arguments, so neither the note's pitch nor its length changes
         // their sound.
         SoundLayer body{SoundWave::Sine, 120, 42, 1, 0, 0.22f, 0.003f, 0.18f, 0, 0.04f};
         return SoundRecipe{"", {body}, 700, 0.5f, 13};
       }},
      {"hat",
       [](float, float) {
         SoundLayer tick{SoundWave::Noise, 20, 20, 1, 0, 0.04f, 0.001f, 0.03f, 0, 0.01f};
         return SoundRecipe{"", {tick}, 7000, 0.12f, 15};
       }},
      {"snare",
       [](float, float) {
         SoundLayer noise{SoundWave::Noise, 20, 20, 1, 0, 0.16f, 0.002f, 0.12f, 0, 0.04f};
         SoundLayer tone{SoundWave::Triangle, 200, 160, 0.5f, 0, 0.1f, 0.002f, 0.08f, 0, 0.02f};
         return SoundRecipe{"", {noise, tone}, 3500, 0.22f, 17};
       }},
  };
  return recipes;
}

}  // namespace

const std::vector<std::string>& MusicSequencer::Instruments() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> list;
    // The map is sorted by key, so the names come in alphabetical order.
    for (const auto& entry : Recipes()) list.push_back(entry.first);
    return list;
  }();
  return names;
}

std::string MusicSequencer::Problem(const MusicScore& score) {
  if (score.StepSeconds() <= 0) return "it has no tempo";
  for (const ScoreNote& note : score.notes) {
    // Render looks the instrument up with at(), which throws on an unknown name, so this test must
    // come before it.
    if (Recipes().count(note.instrument) == 0) return "it names no instrument \"" + note.instrument + "\"";
    // The limits let through pitches 16 ("e0", about 20.6 Hz) to 107 ("b7", about 3951 Hz). Pitch
    // 0 is exempt, being a mark and not a frequency.
    if (note.pitch != 0 && !(HzOf(note.pitch) >= 20 && HzOf(note.pitch) <= 4000))
      return "a note is outside 20 to 4000 Hz";
  }
  return {};
}

AudioClip MusicSequencer::Render(const MusicScore& score, const std::string& name) {
  AudioClip clip;
  clip.path = name;
  clip.sampleRate = SoundSynth::kSampleRate;
  clip.channels = 1;
  if (const std::string problem = Problem(score); !problem.empty()) {
    Log::Warning("Cannot play music \"", name, "\": ", problem, "; it plays as silence");
    return clip;
  }
  const double stepSeconds = score.StepSeconds();
  clip.samples.assign(static_cast<std::size_t>(std::lround(score.Seconds() * SoundSynth::kSampleRate)), 0.0f);
  // The wrap below takes a remainder by the sample count, which must not be 0.
  if (clip.samples.empty()) return clip;
  // A note repeated at the same length sounds the same: it is rendered once.
  std::map<std::tuple<std::string, int, int>, AudioClip> rendered;
  for (const ScoreNote& note : score.notes) {
    // The tempo is fixed for the score, so the length in steps is enough to tell notes apart.
    auto key = std::make_tuple(note.instrument, note.pitch, note.length);
    auto found = rendered.find(key);
    if (found == rendered.end()) {
      const float hz = note.pitch != 0 ? HzOf(note.pitch) : 0;
      const SoundRecipe recipe =
          Recipes().at(note.instrument)(hz, static_cast<float>(note.length * stepSeconds));
      found = rendered.emplace(key, SoundSynth::Render(recipe)).first;
    }
    const std::vector<float>& voice = found->second.samples;
    // Computed from the step number each time, not by adding up rounded steps, so rounding errors
    // do not pile up over a long piece.
    const std::size_t first =
        static_cast<std::size_t>(std::lround(note.step * stepSeconds * SoundSynth::kSampleRate));
    // The piece loops, so a note ringing past its end comes in again at its start.
    const std::size_t total = clip.samples.size();
    // With 100 samples in the piece, a voice of 30 starting at 90 fills 90 to 99 and then 0 to 19.
    // A voice longer than the piece goes round more than once.
    for (std::size_t i = 0, at = first % total; i < voice.size(); ++i, ++at) {
      if (at == total) at = 0;
      clip.samples[at] += voice[i];
    }
  }
  float loudest = 0;
  for (float sample : clip.samples) loudest = std::max(loudest, std::fabs(sample));
  // A mix of zeros stays as it is, as there is no peak to divide by. Otherwise overlapping notes
  // may have summed past 1, and one factor brings them all down together.
  if (loudest > 0) {
    for (float& sample : clip.samples) sample *= kPeak / loudest;
  }
  return clip;
}

}  // namespace engine
