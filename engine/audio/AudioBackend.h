// What plays the sound: one backend per world, told by the audio sources what to start, stop and
// change. The silent backend records what it is told; the OpenAL backend makes it heard. The
// sources keep the playback clock themselves, so every backend sees the same calls.
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class AudioSource;
struct AudioClip;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // Starts the source's main sound at the clip's start, in place of the one it played before.
  virtual void Start(const AudioSource& source, const AudioClip& clip, float volume, bool loop) = 0;
  // Starts a sound on top of what the source plays, at volume times volumeScale; it ends by itself.
  virtual void StartOneShot(const AudioSource& source, const AudioClip& clip, float volume,
                            float volumeScale) = 0;
  // Silences everything the source plays: its main sound and its one-shots.
  virtual void Stop(const AudioSource& source) = 0;
  virtual void Pause(const AudioSource& source) = 0;
  virtual void Resume(const AudioSource& source) = 0;
  // The source's volume changed: its main sound plays at volume, each one-shot at volume times its
  // own scale. A muted source is at volume 0.
  virtual void SetVolume(const AudioSource& source, float volume) = 0;
  // Whether the main sound starts over at its end.
  virtual void SetLoop(const AudioSource& source, bool loop) = 0;
  // The source is going away: whatever was kept for it can go.
  virtual void Forget(const AudioSource& source) = 0;
  // The clip is about to be dropped: whatever was made from it goes, and sounds of it stop.
  virtual void Unload(const AudioClip& clip) = 0;
  // The gain over every sound, 0..1.
  virtual void SetMasterVolume(float volume) = 0;
  // Where the listener stands and faces.
  virtual void SetListener(const Vector3& position, const Quaternion& rotation) = 0;
};

}  // namespace engine
