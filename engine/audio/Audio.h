// The world's audio: its backend (silent unless another is set), its clips, the master volume and
// the listener. Each frame's audio pass, at the end of the frame, moves every playing source on by
// the frame's real duration and puts the listener where the first enabled AudioListener stands.
// A module of the world: world.Module<Audio>(), made with the silent backend on first use.
#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClips.h"
#include "engine/core/Ref.h"

namespace engine {

class World;
class AudioSource;
class SilentAudioBackend;

class Audio {
 public:
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  AudioBackend& Backend() { return *m_backend; }
  // The backend when it is the silent one (tests read what was played from it), otherwise none.
  SilentAudioBackend* Silent() { return m_silent; }
  // Every sound playing now stops first; the new backend gets the master volume. Silent() finds
  // the backend when its type, as given here, is the silent one or made from it.
  template <typename BackendType>
  void SetBackend(std::unique_ptr<BackendType> backend);

  AudioClips& Clips() { return m_clips; }

  float MasterVolume() const { return m_masterVolume; }
  // Limited to 0..1.
  void SetMasterVolume(float volume);

  // The frame's audio pass.
  void Advance();

 private:
  friend class AudioSource;
  friend class World;

  explicit Audio(World& world);
  // The source plays something: the pass moves it on until it ends.
  void Track(AudioSource& source);
  // The source is going away.
  void Release(AudioSource& source);
  void MoveListener();
  // The program is built without run-time type information on the web, so whether the backend is
  // the silent one is known from its type where it is installed.
  void Install(std::unique_ptr<AudioBackend> backend, SilentAudioBackend* silent);

  World& m_world;
  std::unique_ptr<AudioBackend> m_backend;
  SilentAudioBackend* m_silent = nullptr;  // m_backend, when it is the silent one
  AudioClips m_clips;
  float m_masterVolume = 1;
  std::vector<Ref<AudioSource>> m_playing;  // in the order they first played
};

template <typename BackendType>
void Audio::SetBackend(std::unique_ptr<BackendType> backend) {
  static_assert(std::is_base_of_v<AudioBackend, BackendType>, "an audio backend");
  SilentAudioBackend* silent = nullptr;
  if constexpr (std::is_convertible_v<BackendType*, SilentAudioBackend*>) silent = backend.get();
  Install(std::move(backend), silent);
}

}  // namespace engine
