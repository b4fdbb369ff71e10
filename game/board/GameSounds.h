// The game's sound effects as recipes for the synthesiser, each made when first played and kept
// among the world's clips under the names that the levels' audio fields use. The board's clip list is, in
// order: pickup, doors opening, doors closing, the interceptor's alert, the camera's alarm.
#pragma once

#include <vector>

#include "engine/audio/SoundSynth.h"

namespace engine {
class AudioClips;
}

namespace game {

class GameSounds {
 public:
  // Every effect the game plays, one recipe per clip name.
  static const std::vector<engine::SoundRecipe>& Recipes();
  // Gives the clips every effect's recipe, to be made on first use, in place of any clip of the
  // same name.
  static void Install(engine::AudioClips& clips);
};

}  // namespace game
