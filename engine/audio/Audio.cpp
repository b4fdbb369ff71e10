// The world's audio.
#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {

// Ties the current backend, the clip store and the list of playing sources to the world's frame.
// The constructor starts with the silent backend and registers the pass in the render slot.
// Sources enter the list through Track and leave when they end, are released or the backend is
// replaced.
Audio::Audio(World& world) : m_world(world) {
  auto silent = std::make_unique<SilentAudioBackend>();
  m_silent = silent.get();
  m_backend = std::move(silent);
  // A backend may keep something per clip (OpenAL's buffers): it lets go before the clip goes.
  m_clips.SetUnloadHook([this](const AudioClip& clip) { m_backend->Unload(clip); });
  m_world.AddSystem(FrameSlot::Render, [this] { Advance(); });
}

Audio::~Audio() = default;

void Audio::Install(std::unique_ptr<AudioBackend> backend, SilentAudioBackend* silent) {
  // Sources stop while the old backend is still installed, before it is destroyed by the
  // assignment below. A reference whose source is gone is skipped.
  for (Ref<AudioSource>& source : m_playing) {
    if (source) source->Stop();
  }
  m_playing.clear();
  m_silent = silent;
  m_backend = std::move(backend);
  m_backend->SetMasterVolume(m_masterVolume);
}

void Audio::SetMasterVolume(float volume) {
  m_masterVolume = volume >= 0.0f ? std::min(volume, 1.0f) : 0.0f;  // NaN counts as 0
  m_backend->SetMasterVolume(m_masterVolume);
}

void Audio::Track(AudioSource& source) {
  // A source that is already listed keeps its place, so one pass does not advance it twice.
  if (std::find(m_playing.begin(), m_playing.end(), &source) == m_playing.end())
    m_playing.emplace_back(&source);
}

void Audio::Release(AudioSource& source) {
  m_backend->Forget(source);
  m_playing.erase(std::remove(m_playing.begin(), m_playing.end(), &source), m_playing.end());
}

void Audio::Advance() {
  const float seconds = m_world.GetTime().UnscaledDeltaTime();
  const uint64_t frame = m_world.GetTime().FrameCount();
  // A source leaves the list when it no longer exists or when its Advance returns false.
  auto ended = [&](Ref<AudioSource>& source) { return !source || !source->Advance(seconds, frame); };
  m_playing.erase(std::remove_if(m_playing.begin(), m_playing.end(), ended), m_playing.end());
  MoveListener();
}

void Audio::MoveListener() {
  if (!IsRegistered<AudioListener>()) return;
  for (AudioListener* listener : m_world.FindComponents<AudioListener>()) {
    // With no enabled listener nothing is sent, and the backend keeps the last position it was
    // given.
    if (!listener->Enabled()) continue;
    const Transform& place = listener->GetTransform();
    m_backend->SetListener(place.Position(), place.Rotation());
    return;
  }
}

}  // namespace engine
