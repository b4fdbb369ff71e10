// The music player's and the sound effects' registrations.
#include "game/audio/GameAudioTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/TypeBuilder.h"
#include "game/audio/AsyncLevelMusic.h"
#include "game/audio/FootSteps.h"
#include "game/audio/mySoundSet.h"

namespace game {

// Registers the audio components in two passes: construction names the three types with the
// registry, and AddFields later describes their fields and operations through the builders kept
// from the first pass. Holding the builders in a nested struct behind a pointer keeps TypeBuilder
// and the component headers out of this class's header.
struct GameAudioTypes::Builders {
  engine::TypeBuilder<AsyncLevelMusic> music;
  engine::TypeBuilder<FootSteps> footSteps;
  engine::TypeBuilder<mySoundSet> soundSet;
};

GameAudioTypes::GameAudioTypes(engine::TypeRegistry& registry)
    : m_builders(new Builders{registry.Register<AsyncLevelMusic>("AsyncLevelMusic"),
                              registry.Register<FootSteps>("FootSteps"),
                              registry.Register<mySoundSet>("mySoundSet")}) {}

// Defaulted here and not in the header because unique_ptr can delete Builders only where the
// struct is complete.
GameAudioTypes::~GameAudioTypes() = default;

void GameAudioTypes::AddFields() {
  // Fields are chained in the order the component declares them; a new field goes in at its
  // declared place, and the operations follow.
  m_builders->music.Field("myAudioSource", &AsyncLevelMusic::myAudioSource)
      .Field("myAudioClips", &AsyncLevelMusic::myAudioClips)
      .Field("currentChapter", &AsyncLevelMusic::currentChapter)
      .Operation("ChangeAudioChapter", &AsyncLevelMusic::ChangeAudioChapter)
      .Operation("ChangeSoundVolume", &AsyncLevelMusic::ChangeSoundVolume);
  // Bound to animation events, buttons and the level's events in the templates.
  m_builders->footSteps.Field("myAudioSource", &FootSteps::myAudioSource)
      .Field("shootClip", &FootSteps::shootClip)
      .Field("menuClip", &FootSteps::menuClip)
      .Field("clickClip", &FootSteps::clickClip)
      .Field("playerWalkClip", &FootSteps::playerWalkClip)
      .Field("deathClip", &FootSteps::deathClip)
      .Operation("Step", &FootSteps::Step)
      .Operation("EnemyStep", &FootSteps::EnemyStep)
      .Operation("Shoot", &FootSteps::Shoot)
      .Operation("Death", &FootSteps::Death)
      .Operation("Spinner", &FootSteps::Spinner)
      .Operation("MenuClick", &FootSteps::MenuClick);
  // This component declares one field and no methods, so there is no operation to bind.
  m_builders->soundSet.Field("myAudioSource", &mySoundSet::myAudioSource);
}

}  // namespace game
