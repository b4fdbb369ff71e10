// The backend of headless runs and tests.
#include "engine/audio/SilentAudioBackend.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace engine {

// Turns each request to start a sound into one appended record and keeps the latest listener pose.
// Both start calls end in Record; a one-shot folds its scale into the volume first, so 0.5 at
// scale 0.4 is stored as 0.2, never looping.
void SilentAudioBackend::Start(const AudioSource& source, const AudioClip& clip, float volume, bool loop) {
  Record(source, clip, volume, loop, false);
}

void SilentAudioBackend::StartOneShot(const AudioSource& source, const AudioClip& clip, float volume,
                                      float volumeScale) {
  Record(source, clip, volume * volumeScale, false, true);
}

void SilentAudioBackend::SetListener(const Vector3& position, const Quaternion& rotation) {
  m_listenerPosition = position;
  m_listenerRotation = rotation;
}

void SilentAudioBackend::Record(const AudioSource& source, const AudioClip& clip, float volume, bool loop,
                                bool oneShot) {
  // The record owns its strings, so it stays readable after the source or clip is gone.
  m_played.push_back(
      {source.GetTime().FrameCount(), source.GetObject().Name(), clip.path, volume, loop, oneShot});
}

}  // namespace engine
