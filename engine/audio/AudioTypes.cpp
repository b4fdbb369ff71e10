// Registers the audio module's components with the type registry.
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/CoreTypes.h"
#include "engine/core/TypeBuilder.h"

namespace engine {

// Describes the audio components to the registry by name, after the core types. Fields are bound
// straight to private members, which the friend declaration in AudioSource allows, and the
// operations listed are those that take no arguments.
void RegisterAudioTypes(TypeRegistry& registry) {
  RegisterCoreTypes(registry);
  registry.Register<AudioSource>("AudioSource")
      .Field("clip", &AudioSource::m_clip)
      .Field("volume", &AudioSource::m_volume)
      .Field("loop", &AudioSource::m_loop)
      .Field("playOnAwake", &AudioSource::m_playOnAwake)
      .Field("mute", &AudioSource::m_mute)
      .Operation("Play", &AudioSource::Play)
      .Operation("Stop", &AudioSource::Stop)
      .Operation("Pause", &AudioSource::Pause)
      .Operation("UnPause", &AudioSource::UnPause);
  // It has no fields of its own; the audio pass uses its transform and enabled state.
  registry.Register<AudioListener>("AudioListener");
}

}  // namespace engine
