// A sound source on an object.
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

// Keeps one source's playback state as voices and passes changes on to the audio backend. Play and
// PlayOneShot ask CanPlay, get the world's audio through Connect, record a voice, start the sound
// and hand the source to Track. Advance moves the voices on and drops those that have ended.
// m_audio stays null until the first start, so the other calls to the backend are made only when a
// voice exists.
AudioSource::~AudioSource() {
  if (m_audio != nullptr) m_audio->Release(*this);
}

void AudioSource::SetVolume(float volume) {
  const float limited = volume >= 0.0f ? std::min(volume, 1.0f) : 0.0f;  // NaN counts as 0
  // Compared after limiting, so asking for 1.5 at volume 1 changes nothing and makes no backend
  // call.
  if (limited == m_volume) return;
  m_volume = limited;
  ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
  if (mute == m_mute) return;
  m_mute = mute;
  ApplyVolume();
}

void AudioSource::ApplyVolume() {
  if (HasSound()) m_audio->Backend().SetVolume(*this, EffectiveVolume());
}

void AudioSource::SetLoop(bool loop) {
  if (loop == m_loop) return;
  m_loop = loop;
  // One-shots do not loop, so without a main voice there is nothing to tell; the next Play passes
  // m_loop itself.
  if (m_main) m_audio->Backend().SetLoop(*this, m_loop);
}

bool AudioSource::CanPlay(const AssetRef<AudioClipAsset>& clip, bool oneShot) const {
  const char* what = oneShot ? "Cannot play a one-shot on " : "Cannot play ";
  if (!IsActiveAndEnabled()) {
    Log::Warning(what, this, ": the source is disabled or its object inactive");
    return false;
  }
  if (clip.IsNone()) {
    Log::Warning(what, this, oneShot ? ": no clip was given" : ": it has no clip");
    return false;
  }
  return true;
}

Audio& AudioSource::Connect() {
  if (m_audio == nullptr) m_audio = &GetWorld().Module<Audio>();
  return *m_audio;
}

void AudioSource::Play() {
  if (!CanPlay(m_clip, false)) return;
  Audio& audio = Connect();
  const AudioClip& clip = audio.Clips().Load(m_clip);
  // Overwriting the voice resets its clock and lifts a pause on the main clip; paused one-shots
  // stay paused.
  m_main = Voice{0, clip.Length(), GetTime().FrameCount(), false};
  audio.Backend().Start(*this, clip, EffectiveVolume(), m_loop);
  audio.Track(*this);
}

void AudioSource::PlayOneShot(const AssetRef<AudioClipAsset>& clip, float volumeScale) {
  if (!CanPlay(clip, true)) return;
  Audio& audio = Connect();
  const AudioClip& loaded = audio.Clips().Load(clip);
  m_oneShots.push_back({0, loaded.Length(), GetTime().FrameCount(), false});
  audio.Backend().StartOneShot(*this, loaded, EffectiveVolume(), volumeScale);
  audio.Track(*this);
}

void AudioSource::Stop() {
  if (!HasSound()) return;
  m_main.reset();
  m_oneShots.clear();
  m_audio->Backend().Stop(*this);
}

void AudioSource::Pause() {
  if (!IsPlaying()) return;
  if (m_main) m_main->paused = true;
  for (Voice& voice : m_oneShots) voice.paused = true;
  m_audio->Backend().Pause(*this);
}

void AudioSource::UnPause() {
  // One paused voice is enough, because a sound started after Pause can play beside the held ones.
  const bool paused = (m_main && m_main->paused) || std::any_of(m_oneShots.begin(), m_oneShots.end(),
                                                                [](const Voice& v) { return v.paused; });
  if (!paused) return;
  if (m_main) m_main->paused = false;
  for (Voice& voice : m_oneShots) voice.paused = false;
  m_audio->Backend().Resume(*this);
}

bool AudioSource::IsPlaying() const {
  if (m_main && !m_main->paused) return true;
  return std::any_of(m_oneShots.begin(), m_oneShots.end(), [](const Voice& v) { return !v.paused; });
}

void AudioSource::OnEnable() {
  if (m_playOnAwake && !m_clip.IsNone()) Play();
}

void AudioSource::OnDisable() { Stop(); }

bool AudioSource::Advance(float seconds, uint64_t frame) {
  // Whether the voice moved on this frame (a held or just-started voice neither moves nor ends).
  auto moveOn = [&](Voice& voice) {
    if (voice.paused || voice.startFrame >= frame) return false;
    voice.time += seconds;
    return true;
  };
  // With startFrame 10 the voice stands still in frame 10 and first moves in frame 11.
  if (m_main && moveOn(*m_main) && m_main->time >= m_main->length) {
    if (!m_loop) {
      m_main.reset();
    } else {
      // The overshoot is kept so the loop stays in time: 5.1 seconds into a clip of 2 becomes 1.1.
      // Length 0 is kept away from fmod, which would give NaN.
      m_main->time = m_main->length > 0 ? std::fmod(m_main->time, m_main->length) : 0.0f;
    }
  }
  auto ended = [&](Voice& voice) { return moveOn(voice) && voice.time >= voice.length; };
  m_oneShots.erase(std::remove_if(m_oneShots.begin(), m_oneShots.end(), ended), m_oneShots.end());
  // A paused voice still counts as a sound here.
  return HasSound();
}

}  // namespace engine
