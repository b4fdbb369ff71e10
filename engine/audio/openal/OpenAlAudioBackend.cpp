// The backend that makes the game heard through OpenAL.
#include "engine/audio/openal/OpenAlAudioBackend.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Turns play, pause, stop and volume calls for an audio source into OpenAL calls on numbered
// sources and buffers. A clip is converted to 16-bit PCM and uploaded on first use, then found
// again by its address in m_buffers; what an audio source plays is kept by its address in
// m_sounds. OpenAL sources move between those entries and the idle list: Acquire takes one out,
// Release puts it back. The context must be current before an OpenAL call, so the public methods
// go through MakeCurrent first. Forget and Unload must come before the audio source or clip dies,
// as a reused address would find the old entry.
constexpr float kPcm16Scale = 32767.0f;

int16_t ToPcm16(float sample) {
  // The comparison is written so that NaN fails it and lands on -1, because lrint of NaN has no
  // defined result. After it the value lies in -1 to 1, so the product fits: 1 gives 32767, -1
  // gives -32767.
  const float limited = sample >= -1.0f ? std::min(sample, 1.0f) : -1.0f;  // NaN counts as -1
  return static_cast<int16_t>(std::lrint(limited * kPcm16Scale));
}

// The clip's samples as 16-bit PCM, the one sample format every OpenAL 1.1 has; clips of more
// than two channels are mixed down to mono, as OpenAL 1.1 plays no other layout.
ALenum ToPcm16(const AudioClip& clip, std::vector<int16_t>& pcm) {
  if (clip.channels <= 2) {
    pcm.resize(clip.samples.size());
    std::transform(clip.samples.begin(), clip.samples.end(), pcm.begin(),
                   [](float sample) { return ToPcm16(sample); });
    return clip.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
  }
  Log::Warning("Audio clip \"", clip.path, "\" has ", clip.channels, " channels; it plays mixed down to mono");
  const size_t channels = static_cast<size_t>(clip.channels);
  pcm.resize(clip.FrameCount());
  for (size_t frame = 0; frame < pcm.size(); ++frame) {
    // Averaging keeps the mix within the range of its inputs: three channels at 0.9, 0.3 and 0 add
    // up to 1.2, and a third of that, 0.4, becomes 13107. Samples are interleaved, so with six
    // channels frame 2, channel 1 is sample 13.
    float sum = 0;
    for (size_t channel = 0; channel < channels; ++channel) sum += clip.samples[frame * channels + channel];
    pcm[frame] = ToPcm16(sum / static_cast<float>(channels));
  }
  return AL_FORMAT_MONO16;
}

std::string DeviceLabel(const std::string& name) {
  return name.empty() ? "the default audio device" : "audio device \"" + name + "\"";
}

// OpenAL's text for an error code, "error N" where it has none.
std::string AlErrorText(ALenum error) {
  // alGetString gives null for a code it does not know, and a std::string must not be built from
  // null.
  const ALchar* text = alGetString(error);
  return text != nullptr ? std::string(text) : "error " + std::to_string(error);
}

// Engine space is left-handed (forward is +z); OpenAL's is right-handed (forward is -z).
void ToOpenAlSpace(const Vector3& v, ALfloat* out) {
  out[0] = v.x;
  out[1] = v.y;
  out[2] = -v.z;
}

ALint StateOf(ALuint source) {
  // The starting value stands if the query fails, so a source OpenAL cannot report on counts as
  // finished.
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state;
}

}  // namespace

std::unique_ptr<OpenAlAudioBackend> OpenAlAudioBackend::Open(const OpenAlAudioDesc& desc) {
  // A null name asks OpenAL for the default device; an empty string is not passed on as a name.
  ALCdevice* device = alcOpenDevice(desc.deviceName.empty() ? nullptr : desc.deviceName.c_str());
  if (device == nullptr) {
    Log::Warning("Cannot open ", DeviceLabel(desc.deviceName), "; the game plays without sound");
    return nullptr;
  }
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (context == nullptr || alcMakeContextCurrent(context) == ALC_FALSE) {
    // The error text is fetched while the device is still open, since the query needs it. The
    // context may exist here, when only making it current failed, and is then destroyed before its
    // device is closed.
    const ALCchar* error = alcGetString(device, alcGetError(device));
    if (context != nullptr) alcDestroyContext(context);
    alcCloseDevice(device);
    Log::Warning("Cannot start sound on ", DeviceLabel(desc.deviceName), " (", error != nullptr ? error : "",
                 "); the game plays without sound");
    return nullptr;
  }
  // The constructor is private, which std::make_unique could not reach. From here the backend owns
  // both device and context.
  return std::unique_ptr<OpenAlAudioBackend>(new OpenAlAudioBackend(device, context));
}

bool OpenAlAudioBackend::Install(World& world, const OpenAlAudioDesc& desc) {
  std::unique_ptr<OpenAlAudioBackend> backend = Open(desc);
  if (backend == nullptr) return false;
  // The Audio module takes ownership. When Open fails this line is not reached, so the world keeps
  // the backend it had.
  world.Module<Audio>().SetBackend(std::move(backend));
  return true;
}

OpenAlAudioBackend::OpenAlAudioBackend(ALCdevice* device, ALCcontext* context)
    : m_device(device), m_context(context) {
  const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
  if (name != nullptr) m_deviceName = name;
}

// Teardown runs from the inside out: sources, buffers, context, device. Each step needs the later
// ones still alive.
OpenAlAudioBackend::~OpenAlAudioBackend() {
  MakeCurrent();
  for (auto& [owner, sounds] : m_sounds) {
    // Sources in use join the idle ones so that one call deletes them all. A main voice may have
    // no source yet; a listed one-shot has one, as StartOneShot keeps no others.
    if (sounds.main.source != 0) m_idle.push_back(sounds.main.source);
    for (const Voice& voice : sounds.oneShots) m_idle.push_back(voice.source);
  }
  // Sources first: a buffer still attached to one cannot be deleted.
  if (!m_idle.empty()) alDeleteSources(static_cast<ALsizei>(m_idle.size()), m_idle.data());
  for (const auto& [clip, buffer] : m_buffers) {
    if (buffer != 0) alDeleteBuffers(1, &buffer);
  }
  // A context should not be destroyed while current. If another backend is alive, its next
  // MakeCurrent brings its own context back.
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(m_context);
  alcCloseDevice(m_device);
}

void OpenAlAudioBackend::MakeCurrent() const {
  // Two worlds may each have their own backend; OpenAL talks to one context at a time.
  if (alcGetCurrentContext() != m_context) alcMakeContextCurrent(m_context);
}

ALuint OpenAlAudioBackend::BufferFor(const AudioClip& clip) {
  auto found = m_buffers.find(&clip);
  if (found != m_buffers.end()) return found->second;
  // The new entry starts at 0 and stays in the map on every path below, so a clip that fails is
  // neither tried nor logged again until Unload removes it. The reference stays valid because
  // nothing else is added to the map meanwhile.
  ALuint& buffer = m_buffers[&clip];
  // A clip that could not be read was logged when it was loaded; it plays as silence here too.
  if (clip.FrameCount() == 0 || clip.sampleRate <= 0) return buffer;
  std::vector<int16_t> pcm;
  const ALenum format = ToPcm16(clip, pcm);
  // OpenAL holds an error until it is read; clearing it here keeps an earlier call's error from
  // being blamed on this clip.
  alGetError();
  alGenBuffers(1, &buffer);
  ALenum error = alGetError();
  if (error == AL_NO_ERROR) {
    // The size is in bytes: 22050 mono samples make 44100. OpenAL copies the data, so pcm may go
    // when the method returns.
    alBufferData(buffer, format, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(int16_t)), clip.sampleRate);
    error = alGetError();
    if (error != AL_NO_ERROR) alDeleteBuffers(1, &buffer);
  }
  if (error != AL_NO_ERROR) {
    // The number is void after a failed upload. Storing 0 makes callers treat the clip as silence.
    buffer = 0;
    Log::Warning("Cannot hand audio clip \"", clip.path, "\" to OpenAL (", AlErrorText(error),
                 "); it plays as silence");
  }
  return buffer;
}

// Tries the cheapest way first: an idle source, then a new one, and only when OpenAL refuses that,
// the ended one-shots of all audio sources. The caller owns the result until it calls Release.
ALuint OpenAlAudioBackend::Acquire(const AudioSource& owner) {
  if (m_idle.empty()) {
    ALuint made = 0;
    alGetError();
    alGenSources(1, &made);
    if (alGetError() == AL_NO_ERROR) {
      // The game's sounds are flat (music, clicks, footsteps): heard alike wherever the listener is.
      alSourcei(made, AL_SOURCE_RELATIVE, AL_TRUE);
      alSource3f(made, AL_POSITION, 0, 0, 0);
      return made;
    }
    // This can shorten the one-shot list of the very audio source being served, so callers must
    // not hold iterators into it across Acquire.
    ReclaimAllFinished();
  }
  if (m_idle.empty()) {
    Log::Warning("No OpenAL source is free for a sound of ", &owner, "; it is not heard");
    return 0;
  }
  // A reused source still has its relative position from when it was made. Buffer, looping and
  // gain are set again at each start.
  const ALuint source = m_idle.back();
  m_idle.pop_back();
  return source;
}

void OpenAlAudioBackend::Release(ALuint source) {
  // OpenAL refuses to change the buffer of a playing or paused source, so the stop comes first.
  // Detaching the buffer then lets Unload delete it.
  alSourceStop(source);
  alSourcei(source, AL_BUFFER, 0);
  m_idle.push_back(source);
}

void OpenAlAudioBackend::ReclaimFinished(Sounds& sounds) {
  // A paused one-shot is not AL_STOPPED and is kept for Resume. The predicate has a side effect,
  // which works because remove_if calls it exactly once per element; a second call would put the
  // source on the idle list twice.
  auto finished = [this](const Voice& voice) {
    if (StateOf(voice.source) != AL_STOPPED) return false;
    Release(voice.source);
    return true;
  };
  sounds.oneShots.erase(std::remove_if(sounds.oneShots.begin(), sounds.oneShots.end(), finished),
                        sounds.oneShots.end());
}

void OpenAlAudioBackend::ReclaimAllFinished() {
  for (auto& [owner, sounds] : m_sounds) ReclaimFinished(sounds);
}

void OpenAlAudioBackend::Play(const Voice& voice, float gain) {
  alSourcef(voice.source, AL_GAIN, gain >= 0.0f ? gain : 0.0f);  // NaN counts as 0
  alSourcePlay(voice.source);
}

void OpenAlAudioBackend::Start(const AudioSource& source, const AudioClip& clip, float volume, bool loop) {
  MakeCurrent();
  Sounds& sounds = m_sounds[&source];
  sounds.volume = volume;
  Voice& main = sounds.main;
  // The main source is kept from one Start to the next, so it must let go of its old buffer before
  // it can take another.
  if (main.source != 0) {
    alSourceStop(main.source);
    alSourcei(main.source, AL_BUFFER, 0);
  }
  main.buffer = BufferFor(clip);
  if (main.buffer == 0) return;  // silence in place of what played before
  // Acquired only after the buffer is known to exist, so a silent clip takes no source. If none is
  // free, main.source stays 0 and the next Start asks again.
  if (main.source == 0) main.source = Acquire(source);
  if (main.source == 0) return;
  alSourcei(main.source, AL_BUFFER, static_cast<ALint>(main.buffer));
  alSourcei(main.source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  Play(main, volume);
}

void OpenAlAudioBackend::StartOneShot(const AudioSource& source, const AudioClip& clip, float volume,
                                      float volumeScale) {
  MakeCurrent();
  Sounds& sounds = m_sounds[&source];
  sounds.volume = volume;
  // Ended one-shots are collected here, at the next one-shot, as nothing reports their end. This
  // keeps the list short and often frees the source needed below.
  ReclaimFinished(sounds);
  const ALuint buffer = BufferFor(clip);
  if (buffer == 0) return;
  const Voice voice{Acquire(source), buffer, volumeScale};
  if (voice.source == 0) return;
  alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcei(voice.source, AL_LOOPING, AL_FALSE);
  // The two volumes multiply: an audio source at 0.5 with a scale of 0.4 plays at 0.2. The scale
  // stays in the voice so that SetVolume can repeat the product.
  Play(voice, volume * volumeScale);
  sounds.oneShots.push_back(voice);
}

void OpenAlAudioBackend::Stop(const AudioSource& source) {
  auto found = m_sounds.find(&source);
  if (found == m_sounds.end()) return;
  MakeCurrent();
  Sounds& sounds = found->second;
  // The main voice keeps its source for the next Start, while one-shots give theirs back. A
  // stopped source is not AL_PAUSED, so a later Resume does not revive it.
  if (sounds.main.source != 0) alSourceStop(sounds.main.source);
  for (const Voice& voice : sounds.oneShots) Release(voice.source);
  sounds.oneShots.clear();
}

void OpenAlAudioBackend::Pause(const AudioSource& source) {
  auto found = m_sounds.find(&source);
  if (found == m_sounds.end()) return;
  MakeCurrent();
  auto pause = [](const Voice& voice) {
    // Only playing sources are touched, so a sound that has ended remains AL_STOPPED and can still
    // be reclaimed.
    if (voice.source != 0 && StateOf(voice.source) == AL_PLAYING) alSourcePause(voice.source);
  };
  pause(found->second.main);
  for (const Voice& voice : found->second.oneShots) pause(voice);
}

void OpenAlAudioBackend::Resume(const AudioSource& source) {
  auto found = m_sounds.find(&source);
  if (found == m_sounds.end()) return;
  MakeCurrent();
  // Only what the pause held goes on: a sound that had ended stays ended.
  auto resume = [](const Voice& voice) {
    if (voice.source != 0 && StateOf(voice.source) == AL_PAUSED) alSourcePlay(voice.source);
  };
  resume(found->second.main);
  for (const Voice& voice : found->second.oneShots) resume(voice);
}

void OpenAlAudioBackend::SetVolume(const AudioSource& source, float volume) {
  auto found = m_sounds.find(&source);
  if (found == m_sounds.end()) return;
  MakeCurrent();
  Sounds& sounds = found->second;
  sounds.volume = volume;
  if (sounds.main.source != 0) alSourcef(sounds.main.source, AL_GAIN, volume);
  for (const Voice& voice : sounds.oneShots) {
    // Each one-shot keeps its own scale under the new volume: one started at scale 0.5 goes to 0.4
    // when the volume becomes 0.8.
    alSourcef(voice.source, AL_GAIN, std::max(volume * voice.volumeScale, 0.0f));
  }
}

void OpenAlAudioBackend::SetLoop(const AudioSource& source, bool loop) {
  auto found = m_sounds.find(&source);
  // Only the main voice can loop; StartOneShot turns looping off for its sources.
  if (found == m_sounds.end() || found->second.main.source == 0) return;
  MakeCurrent();
  alSourcei(found->second.main.source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void OpenAlAudioBackend::Forget(const AudioSource& source) {
  auto found = m_sounds.find(&source);
  if (found == m_sounds.end()) return;
  MakeCurrent();
  Sounds& sounds = found->second;
  if (sounds.main.source != 0) Release(sounds.main.source);
  for (const Voice& voice : sounds.oneShots) Release(voice.source);
  // Erased last, because sounds refers into this entry.
  m_sounds.erase(found);
}

void OpenAlAudioBackend::Unload(const AudioClip& clip) {
  auto found = m_buffers.find(&clip);
  if (found == m_buffers.end()) return;
  // Copied out before the erase, which destroys the entry. With the entry gone, a later start of
  // the same clip uploads it afresh.
  const ALuint buffer = found->second;
  m_buffers.erase(found);
  if (buffer == 0) return;
  MakeCurrent();
  // OpenAL will not delete a buffer that is attached to a source, so each voice using it is
  // stopped and detached first, whichever audio source it belongs to.
  for (auto& [owner, sounds] : m_sounds) {
    if (sounds.main.buffer == buffer && sounds.main.source != 0) {
      alSourceStop(sounds.main.source);
      alSourcei(sounds.main.source, AL_BUFFER, 0);
      // The main voice keeps its source, now idle, for the next Start; one-shots of the clip are
      // released altogether.
      sounds.main.buffer = 0;
    }
    auto ofClip = [this, buffer](const Voice& voice) {
      if (voice.buffer != buffer) return false;
      Release(voice.source);
      return true;
    };
    sounds.oneShots.erase(std::remove_if(sounds.oneShots.begin(), sounds.oneShots.end(), ofClip),
                          sounds.oneShots.end());
  }
  alDeleteBuffers(1, &buffer);
}

void OpenAlAudioBackend::SetMasterVolume(float volume) {
  MakeCurrent();
  // The listener's gain scales the whole context, on top of the gain of each source.
  alListenerf(AL_GAIN, volume);
}

// The sources are made relative to the listener and sit at its position, so moving or turning it
// does not change how they sound.
void OpenAlAudioBackend::SetListener(const Vector3& position, const Quaternion& rotation) {
  MakeCurrent();
  ALfloat place[3];
  ToOpenAlSpace(position, place);
  ALfloat orientation[6];  // where the listener looks, then its up
  ToOpenAlSpace(rotation * Vector3::Forward(), orientation);
  ToOpenAlSpace(rotation * Vector3::Up(), orientation + 3);
  alListenerfv(AL_POSITION, place);
  alListenerfv(AL_ORIENTATION, orientation);
}

}  // namespace engine
