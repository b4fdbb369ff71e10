// Registers the video module's component with the type registry.
#include "engine/video/VideoTypes.h"

#include "engine/core/CoreTypes.h"
#include "engine/core/TypeBuilder.h"
#include "engine/video/VideoPlayer.h"

namespace engine {

// Describes VideoPlayer to the registry: first the fields a scene sets, in the order the class
// declares them, then the calls that can be bound by name. The core types are registered ahead of
// it.
void RegisterVideoTypes(TypeRegistry& registry) {
  RegisterCoreTypes(registry);
  registry.Register<VideoPlayer>("VideoPlayer")
      .Field("url", &VideoPlayer::url)
      .Field("playOnAwake", &VideoPlayer::playOnAwake)
      .Field("targetTexture", &VideoPlayer::targetTexture)
      .Field("loopPointReached", &VideoPlayer::loopPointReached)
      .Operation("Play", &VideoPlayer::Play)
      .Operation("Stop", &VideoPlayer::Stop)
      .Operation("Pause", &VideoPlayer::Pause);
}

}  // namespace engine
