// The backend that makes the game heard through OpenAL: one device and context, a buffer per
// clip, and per audio source one OpenAL source for its main sound and one for each one-shot.
// Only the OpenAL 1.1 calls that emscripten's Web Audio version also has are used, so the
// desktop and the web play through the same lines.
#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class World;

struct OpenAlAudioDesc {
  std::string deviceName;  // empty: the system's default output
};

class OpenAlAudioBackend : public AudioBackend {
 public:
  // The backend on the device, or none, with one log line, when the device or its context fails.
  static std::unique_ptr<OpenAlAudioBackend> Open(const OpenAlAudioDesc& desc = {});
  // Makes the world heard through OpenAL; without a device its silent backend goes on and the game
  // plays without sound. True when the OpenAL backend took over.
  static bool Install(World& world, const OpenAlAudioDesc& desc = {});

  // Stops every sound and closes the device (only then does a file-writing device finish its file).
  ~OpenAlAudioBackend() override;
  OpenAlAudioBackend(const OpenAlAudioBackend&) = delete;
  OpenAlAudioBackend& operator=(const OpenAlAudioBackend&) = delete;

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

  // The name of the open device, as OpenAL gives it.
  const std::string& DeviceName() const { return m_deviceName; }

 private:
  // One OpenAL source playing one clip's buffer.
  struct Voice {
    ALuint source = 0;
    ALuint buffer = 0;
    float volumeScale = 1;  // a one-shot's scale over its audio source's volume
  };
  // What one audio source plays.
  struct Sounds {
    Voice main;  // source 0 until the first Start
    std::vector<Voice> oneShots;
    float volume = 1;
  };

  OpenAlAudioBackend(ALCdevice* device, ALCcontext* context);

  void MakeCurrent() const;
  // The clip's buffer, made on first use; 0 for a clip that plays as silence.
  ALuint BufferFor(const AudioClip& clip);
  // A source ready to play, from the idle ones or new; 0 (with a log line) when OpenAL has no more.
  ALuint Acquire(const AudioSource& owner);
  // Stops the source and puts it back among the idle ones.
  void Release(ALuint source);
  // Gives back the one-shots that have played to their end.
  void ReclaimFinished(Sounds& sounds);
  void ReclaimAllFinished();
  static void Play(const Voice& voice, float gain);

  ALCdevice* m_device = nullptr;    // owned: closed last
  ALCcontext* m_context = nullptr;  // owned
  std::string m_deviceName;
  std::unordered_map<const AudioSource*, Sounds> m_sounds;
  std::unordered_map<const AudioClip*, ALuint> m_buffers;  // 0: the clip plays as silence
  std::vector<ALuint> m_idle;  // sources made earlier that play nothing now
};

}  // namespace engine
