// The game's sound effects as recipes: short, soft at the start, quiet, never harsh.
#include "game/board/GameSounds.h"

#include "engine/audio/AudioClips.h"

namespace game {
namespace {

using engine::SoundLayer;
using engine::SoundRecipe;
using engine::SoundWave;

// A layer that rises quickly and dies away with nothing held.
SoundLayer Pluck(SoundWave wave, float startHz, float endHz, float length, float gain = 1, float delay = 0) {
  return SoundLayer{wave, startHz, endHz, gain, delay, length, 0.004f, length * 0.8f, 0, length * 0.2f};
}

// A layer that swells in, holds and fades out.
SoundLayer Swell(SoundWave wave, float startHz, float endHz, float length, float attack, float gain = 1) {
  return SoundLayer{wave, startHz, endHz, gain, 0, length, attack, length * 0.2f, 0.6f, length * 0.35f};
}

// A soft note of a chime or a jingle: a sine with a quieter triangle an octave up for shine.
void AddNote(SoundRecipe& recipe, float hz, float delay, float length) {
  recipe.layers.push_back(Pluck(SoundWave::Sine, hz, hz, length, 1.0f, delay));
  recipe.layers.push_back(Pluck(SoundWave::Triangle, hz * 2, hz * 2, length * 0.6f, 0.15f, delay));
}

SoundRecipe Chime(const char* name, std::initializer_list<float> notes, float spacing, float length,
                  float peak) {
  SoundRecipe recipe{name, {}, 6000, peak, 1};
  float delay = 0;
  for (float hz : notes) {
    AddNote(recipe, hz, delay, length);
    delay += spacing;
  }
  return recipe;
}

std::vector<SoundRecipe> MakeRecipes() {
  using W = SoundWave;
  std::vector<SoundRecipe> recipes;
  // Pieces on the board.
  recipes.push_back({"sounds/step",
                     {Pluck(W::Noise, 20, 20, 0.07f), Pluck(W::Sine, 140, 70, 0.06f, 0.7f)},
                     1300,
                     0.35f,
                     11});
  recipes.push_back({"sounds/enemy-step",
                     {Pluck(W::Noise, 20, 20, 0.08f), Pluck(W::Sine, 100, 55, 0.07f, 0.8f)},
                     900,
                     0.35f,
                     12});
  recipes.push_back({"sounds/turn", {Swell(W::Noise, 20, 20, 0.14f, 0.04f)}, 1600, 0.25f, 13});
  // Items: a key, a briefcase or a lockpick taken.
  recipes.push_back(Chime("sounds/pickup", {1046.5f, 1568.0f}, 0.07f, 0.32f, 0.5f));
  // Doors slide open and shut; a closing door ends on a soft thud.
  recipes.push_back({"sounds/door-open",
                     {Swell(W::Noise, 20, 20, 0.45f, 0.06f), Swell(W::Sine, 140, 230, 0.4f, 0.06f, 0.25f)},
                     850,
                     0.45f,
                     14});
  recipes.push_back({"sounds/door-close",
                     {Swell(W::Noise, 20, 20, 0.32f, 0.04f), Swell(W::Sine, 230, 120, 0.3f, 0.04f, 0.25f),
                      Pluck(W::Sine, 95, 55, 0.14f, 0.9f, 0.28f)},
                     800,
                     0.5f,
                     15});
  // The lock: its panel's low hum, a pin's ratchet click with its tick, a miss, and the lock open.
  recipes.push_back({"sounds/lock-panel",
                     {Swell(W::Sine, 110, 110, 0.6f, 0.08f), Swell(W::Sine, 220, 220, 0.6f, 0.08f, 0.35f),
                      Swell(W::Triangle, 55, 55, 0.6f, 0.08f, 0.3f)},
                     900,
                     0.35f,
                     16});
  recipes.push_back({"sounds/lock-pin",
                     {Pluck(W::Noise, 20, 20, 0.025f), Pluck(W::Square, 2400, 1800, 0.015f, 0.3f)},
                     4500,
                     0.4f,
                     17});
  recipes.push_back({"sounds/lock-pin-tick", {Pluck(W::Triangle, 1200, 1150, 0.05f)}, 0, 0.25f, 18});
  recipes.push_back({"sounds/lock-miss",
                     {Pluck(W::Square, 180, 120, 0.22f, 0.5f), Pluck(W::Square, 171, 114, 0.22f, 0.5f)},
                     1100,
                     0.4f,
                     19});
  recipes.push_back(Chime("sounds/lock-open", {784.0f, 987.8f, 1174.7f}, 0.06f, 0.3f, 0.5f));
  // Danger: the interceptor's alert, the camera's alarm, the guard's catch, the rifle's suppressed
  // shot and a death.
  recipes.push_back(
      // Triangles with a little square for bite: heard at once without the buzz of a bare square.
      {"sounds/alert",
       {Pluck(W::Triangle, 660, 660, 0.12f), Pluck(W::Square, 660, 660, 0.12f, 0.2f),
        Pluck(W::Triangle, 880, 880, 0.14f, 1, 0.13f), Pluck(W::Square, 880, 880, 0.14f, 0.2f, 0.13f)},
       2400,
       0.4f,
       20});
  recipes.push_back(
      {"sounds/camera-alarm",
       {Pluck(W::Triangle, 880, 880, 0.1f), Pluck(W::Triangle, 660, 660, 0.1f, 1, 0.12f),
        Pluck(W::Triangle, 880, 880, 0.1f, 1, 0.24f), Pluck(W::Triangle, 660, 660, 0.14f, 1, 0.36f)},
       2600,
       0.45f,
       21});
  recipes.push_back({"sounds/catch",
                     {Pluck(W::Square, 392, 196, 0.45f, 0.35f), Pluck(W::Sine, 196, 98, 0.5f)},
                     1500,
                     0.55f,
                     22});
  recipes.push_back({"sounds/shot",
                     {Pluck(W::Noise, 20, 20, 0.18f), Pluck(W::Sine, 180, 50, 0.15f, 0.7f)},
                     1400,
                     0.6f,
                     23});
  recipes.push_back({"sounds/death",
                     {Pluck(W::Sine, 330, 110, 0.5f), Pluck(W::Triangle, 220, 73, 0.5f, 0.5f)},
                     2000,
                     0.5f,
                     24});
  // The menus' click, and the level's end.
  recipes.push_back({"sounds/menu-click",
                     {Pluck(W::Sine, 1800, 1200, 0.03f), Pluck(W::Noise, 20, 20, 0.01f, 0.2f)},
                     5000,
                     0.35f,
                     25});
  recipes.push_back(Chime("sounds/win", {523.3f, 659.3f, 784.0f, 1046.5f}, 0.1f, 0.5f, 0.6f));
  SoundRecipe lose{"sounds/lose", {}, 2500, 0.5f, 26};
  float delay = 0;
  for (float hz : {392.0f, 311.1f, 261.6f}) {
    lose.layers.push_back(Pluck(W::Triangle, hz, hz * 0.97f, 0.45f, 1, delay));
    delay += 0.15f;
  }
  recipes.push_back(lose);
  return recipes;
}

}  // namespace

const std::vector<SoundRecipe>& GameSounds::Recipes() {
  static const std::vector<SoundRecipe> recipes = MakeRecipes();
  return recipes;
}

void GameSounds::Install(engine::AudioClips& clips) {
  for (const SoundRecipe& recipe : Recipes()) {
    clips.Provide(recipe.name, [&recipe] { return engine::SoundSynth::Render(recipe); });
  }
}

}  // namespace game
