// The backend of headless runs and tests: it plays nothing and records every sound it is asked
// to start, so tests assert on what would have been heard.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// One sound as the silent backend was asked to start it.
struct PlayedSound {
  uint64_t frame = 0;  // the world's frame count when it started
  std::string source;  // the name of the source's object
  std::string clip;    // the clip's asset path
  float volume = 0;    // the source's volume (0 when muted) times a one-shot's scale
  bool loop = false;
  bool oneShot = false;

  friend bool operator==(const PlayedSound&, const PlayedSound&) = default;
};

class SilentAudioBackend : public AudioBackend {
 public:
  void Start(const AudioSource& source, const AudioClip& clip, float volume, bool loop) override;
  void StartOneShot(const AudioSource& source, const AudioClip& clip, float volume,
                    float volumeScale) override;
  // Stopping, pausing and changing what plays are not recorded; the sources report their state.
  void Stop(const AudioSource&) override {}
  void Pause(const AudioSource&) override {}
  void Resume(const AudioSource&) override {}
  void SetVolume(const AudioSource&, float) override {}
  void SetLoop(const AudioSource&, bool) override {}
  void Forget(const AudioSource&) override {}
  void Unload(const AudioClip&) override {}
  void SetMasterVolume(float volume) override { m_masterVolume = volume; }
  void SetListener(const Vector3& position, const Quaternion& rotation) override;

  // Every sound started, oldest first.
  const std::vector<PlayedSound>& Played() const { return m_played; }
  void ClearPlayed() { m_played.clear(); }
  float MasterVolume() const { return m_masterVolume; }
  Vector3 ListenerPosition() const { return m_listenerPosition; }
  Quaternion ListenerRotation() const { return m_listenerRotation; }

 private:
  void Record(const AudioSource& source, const AudioClip& clip, float volume, bool loop, bool oneShot);

  std::vector<PlayedSound> m_played;
  float m_masterVolume = 1;
  Vector3 m_listenerPosition;
  Quaternion m_listenerRotation;
};

}  // namespace engine
