// The backend that makes the game heard in a browser: one Web Audio context with a master gain,
// one audio buffer per clip, and per audio source one buffer player for its main sound and one for
// each one-shot, each behind a gain of its own. The game's sounds are flat (music, clicks,
// footsteps), so where the listener stands changes nothing.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class World;

class WebAudioBackend : public AudioBackend {
 public:
  // The backend on a new audio context, or none, with one log line, when the browser gives none.
  static std::unique_ptr<WebAudioBackend> Open();
  // Makes the world heard through Web Audio; without a context its silent backend goes on and the
  // game plays without sound. True when this backend took over.
  static bool Install(World& world);

  ~WebAudioBackend() override;
  WebAudioBackend(const WebAudioBackend&) = delete;
  WebAudioBackend& operator=(const WebAudioBackend&) = delete;

  void Start(const AudioSource& source, const AudioClip& clip, float volume, bool loop) override;
  void StartOneShot(const AudioSource& source, const AudioClip& clip, float volume,
                    float volumeScale) override;
  void Stop(const AudioSource& source) override;
  void Pause(const AudioSource& source) override;
  void Resume(const AudioSource& source) override;
  void SetVolume(const AudioSource& source, float volume) override;
  void SetLoop(const AudioSource& source, bool loop) override;
  void Forget(const AudioSource& source) override;
  void Unload(const AudioClip& clip) override;
  void SetMasterVolume(float volume) override;
  void SetListener(const Vector3& position, const Quaternion& rotation) override;

 private:
  // One player of one clip's buffer, by the page's numbers for them; 0 is none.
  struct Voice {
    int id = 0;
    int buffer = 0;
    float volumeScale = 1;  // a one-shot's scale over its audio source's volume
  };
  // What one audio source plays.
  struct Sounds {
    Voice main;
    std::vector<Voice> oneShots;
    float volume = 1;
  };

  WebAudioBackend() = default;

  // The clip's buffer, made on first use; 0 for a clip that plays as silence.
  int BufferFor(const AudioClip& clip);
  // Gives back the one-shots that have played to their end.
  void ReclaimFinished(Sounds& sounds);

  std::unordered_map<const AudioSource*, Sounds> m_sounds;
  std::unordered_map<const AudioClip*, int> m_buffers;  // 0: the clip plays as silence
};

}  // namespace engine
