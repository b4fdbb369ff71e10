// A sound source on an object: a main clip that plays, restarts, loops, pauses and stops, and
// one-shots played on top of it. Sources keep their own playback clock in real (unscaled) time,
// so sounds go on while the game is paused at time scale 0, as players expect of music and menus.
//
// - Play() starts the main clip from its start, also over itself; one-shots go on.
// - PlayOneShot() plays a clip once over whatever plays; Stop() silences the main clip and the
//   one-shots; Pause() holds them all and UnPause() goes on from there.
// - A source plays only while it is enabled on an active object: asking otherwise logs one line.
//   Disabling it or hiding its object stops its sounds; with playOnAwake (off unless the scene
//   sets it) it plays its clip each time it becomes enabled.
// - A sound started in a frame is first advanced in the next frame's audio pass; a clip that could
//   not be loaded plays as silence of length 0 and ends there.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"

namespace engine {

class Audio;
class TypeRegistry;
void RegisterAudioTypes(TypeRegistry& registry);

class AudioSource : public Component {
 public:
  AudioSource() = default;
  ~AudioSource() override;

  const AssetRef<AudioClipAsset>& Clip() const { return m_clip; }
  // The clip that the next Play() starts; a sound already playing goes on.
  void SetClip(AssetRef<AudioClipAsset> clip) { m_clip = std::move(clip); }
  float Volume() const { return m_volume; }
  // Limited to 0..1; applies at once to what plays, one-shots included.
  void SetVolume(float volume);
  bool Mute() const { return m_mute; }
  // A muted source goes on playing at volume 0.
  void SetMute(bool mute);
  bool Loop() const { return m_loop; }
  void SetLoop(bool loop);
  bool PlayOnAwake() const { return m_playOnAwake; }
  void SetPlayOnAwake(bool playOnAwake) { m_playOnAwake = playOnAwake; }
  // The volume heard: 0 when muted.
  float EffectiveVolume() const { return m_mute ? 0.0f : m_volume; }

  // Starts the clip from its start.
  void Play();
  // Plays the clip once over whatever plays, at the source's volume times volumeScale.
  void PlayOneShot(const AssetRef<AudioClipAsset>& clip, float volumeScale = 1.0f);
  void Stop();
  void Pause();
  void UnPause();
  // Something plays and is not paused: the main clip or a one-shot.
  bool IsPlaying() const;
  // Seconds into the main clip; 0 when it is not playing.
  float PlaybackTime() const { return m_main ? m_main->time : 0.0f; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend void RegisterAudioTypes(TypeRegistry& registry);
  friend class Audio;

  struct Voice {
    float time = 0;
    float length = 0;
    uint64_t startFrame = 0;  // not advanced in the frame it started
    bool paused = false;
  };

  // A sound is under way (perhaps paused); only then has the source an audio to talk to.
  bool HasSound() const { return m_main || !m_oneShots.empty(); }
  void ApplyVolume();
  bool CanPlay(const AssetRef<AudioClipAsset>& clip, bool oneShot) const;
  Audio& Connect();
  // Moves the sounds on by seconds of real time; false once nothing plays.
  bool Advance(float seconds, uint64_t frame);

  AssetRef<AudioClipAsset> m_clip;
  float m_volume = 1;
  bool m_loop = false;
  bool m_playOnAwake = false;
  bool m_mute = false;
  std::optional<Voice> m_main;
  std::vector<Voice> m_oneShots;
  Audio* m_audio = nullptr;  // not owned: the world's audio, once this source has used it
};

}  // namespace engine
