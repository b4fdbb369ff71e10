// The backend that makes the game heard through the browser's Web Audio.
#include "engine/audio/web/WebAudioBackend.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

// The page's side: buffers and voices kept by number in Module.sidestepAudio (slot 0 is none). A
// Web Audio buffer player plays once and cannot pause, so a voice makes a new player to start or
// go on, and remembers where in its buffer a pause left it. A voice's state is 0 when stopped or
// played to its end, 1 while playing, 2 while paused.
// The JavaScript below keeps its own layout.
// clang-format off
EM_JS(int, sidestep_audio_open, (), {
  var Context = window.AudioContext || window.webkitAudioContext;
  if (!Context) return 0;
  try {
    var context = new Context();
    var master = context.createGain();
    // Sound flows from a voice's player through the voice's own gain to this master gain and on to
    // the output, so either volume can change without touching the other.
    master.connect(context.destination);
    // The null in slot 0 of both lists makes 0 usable as "none" on the C++ side. The free list
    // holds numbers of released voices for reuse.
    var audio = { context: context, master: master, buffers: [null], voices: [null], free: [] };
    audio.begin = function(voice, offset) {
      var player = context.createBufferSource();
      player.buffer = voice.buffer;
      player.loop = voice.loop;
      player.connect(voice.gain);
      // The end event arrives later, on the page's event loop. The check lets only the voice's
      // present player mark it stopped, not one that has since been replaced.
      player.onended = function() {
        if (voice.player === player) { voice.player = null; voice.state = 0; }
      };
      // Set back by the offset, so that the current time minus startedAt is the position in the
      // sound: going on from 3 s at clock time 10 stores 7, and at time 12 the voice is 5 s in.
      voice.startedAt = context.currentTime - offset;
      player.start(0, offset);
      voice.player = player;
      voice.state = 1;
    };
    audio.halt = function(voice) {
      if (!voice.player) return;
      // stop() also brings an end event. With the handler gone, a halt leaves the voice's state to
      // the caller, which sets stopped or paused itself.
      voice.player.onended = null;
      voice.player.stop();
      voice.player = null;
    };
    // Published only once everything is built. The functions below use it unchecked, so they may
    // be called only after this one has returned 1.
    Module.sidestepAudio = audio;
    return 1;
  } catch (error) {
    return 0;
  }
});

// Copies interleaved samples into a Web Audio buffer, which keeps each channel apart, and returns
// its number. The browser throws for a rate or channel count it does not support; that comes back
// as 0.
EM_JS(int, sidestep_audio_buffer, (int channels, int frames, int rate, const float* samples), {
  var audio = Module.sidestepAudio;
  try {
    var buffer = audio.context.createBuffer(channels, frames, rate);
    for (var channel = 0; channel < channels; channel++) {
      var data = buffer.getChannelData(channel);
      // The pointer is a byte address and HEAPF32 counts four-byte floats, hence the shift:
      // address 4096 is index 1024. In a stereo clip channel 1 then reads 1025, 1027, 1029 and so
      // on.
      for (var i = 0, at = (samples >> 2) + channel; i < frames; i++, at += channels) data[i] = HEAPF32[at];
    }
    audio.buffers.push(buffer);
    // The first buffer lands in slot 1, after the null, so a real buffer is never numbered 0.
    return audio.buffers.length - 1;
  } catch (error) {
    return 0;
  }
});

// The slot is emptied but not handed out again, so the numbers of other buffers stay as they are.
EM_JS(void, sidestep_audio_drop_buffer, (int buffer), { Module.sidestepAudio.buffers[buffer] = null; });

// Starts a voice at once and returns its number, reusing a released one if there is any. With the
// null in slot 0 the result is at least 1.
EM_JS(int, sidestep_audio_play, (int buffer, float gain, int loop), {
  var audio = Module.sidestepAudio;
  var voice = { buffer: audio.buffers[buffer], gain: audio.context.createGain(), loop: !!loop, player: null,
                startedAt: 0, offset: 0, state: 0 };
  voice.gain.gain.value = gain;
  voice.gain.connect(audio.master);
  audio.begin(voice, 0);
  var id = audio.free.length ? audio.free.pop() : audio.voices.length;
  audio.voices[id] = voice;
  return id;
});

// The number must belong to a voice not yet released; a released slot holds null, and reading its
// state would throw. The same holds for the functions below that take an id.
EM_JS(int, sidestep_audio_state, (int id), { return Module.sidestepAudio.voices[id].state; });

// Ends the sound but keeps the voice and its number. The state is set by hand because halt removes
// the end handler, and because a paused voice has no player to halt; without it such a voice could
// still be resumed.
EM_JS(void, sidestep_audio_stop, (int id), {
  var voice = Module.sidestepAudio.voices[id];
  Module.sidestepAudio.halt(voice);
  voice.state = 0;
});

// Halts the voice, takes its gain out of the graph and frees its number. The caller must forget
// the number at once, as the next play may give it to another sound.
EM_JS(void, sidestep_audio_release, (int id), {
  var audio = Module.sidestepAudio;
  audio.halt(audio.voices[id]);
  audio.voices[id].gain.disconnect();
  audio.voices[id] = null;
  audio.free.push(id);
});

// Works out the position from the clock, since a player does not tell it. In a 2 s buffer, a
// looping voice 5 s in is paused at 1 s, and a plain one 1.5 s in at 1.5 s. A plain voice at 2.1 s
// has ended although its end event is still to come, so it becomes stopped, not paused.
EM_JS(void, sidestep_audio_pause, (int id), {
  var audio = Module.sidestepAudio;
  var voice = audio.voices[id];
  if (voice.state !== 1) return;
  var played = audio.context.currentTime - voice.startedAt;
  var length = voice.buffer.duration;
  audio.halt(voice);
  if (voice.loop && length > 0) played %= length;
  voice.offset = played;
  voice.state = played < length ? 2 : 0;
});

// Only a paused voice goes on, with a new player from the stored offset.
EM_JS(void, sidestep_audio_resume, (int id), {
  var audio = Module.sidestepAudio;
  var voice = audio.voices[id];
  if (voice.state === 2) audio.begin(voice, voice.offset);
});

EM_JS(void, sidestep_audio_gain, (int id, float gain), { Module.sidestepAudio.voices[id].gain.gain.value = gain; });

// The voice remembers the setting for the player a resume will make; the present player, if there
// is one, changes at once.
EM_JS(void, sidestep_audio_loop, (int id, int loop), {
  var voice = Module.sidestepAudio.voices[id];
  voice.loop = !!loop;
  if (voice.player) voice.player.loop = voice.loop;
});

EM_JS(void, sidestep_audio_master, (float gain), { Module.sidestepAudio.master.gain.value = gain; });
// clang-format on

namespace engine {
namespace {

// These two must match the state numbers that the JavaScript above stores in a voice.
constexpr int kPaused = 2;
constexpr int kStopped = 0;

// Web Audio refuses a gain that is not a finite number; such a volume is heard as silence.
float Gain(float volume) { return std::isfinite(volume) && volume > 0 ? volume : 0; }

}  // namespace

// Must succeed before any other call reaches the page's side, since it sets up the object they
// share.
std::unique_ptr<WebAudioBackend> WebAudioBackend::Open() {
  if (sidestep_audio_open() == 0) {
    Log::Warning("This browser gives the page no Web Audio; the game plays without sound");
    return nullptr;
  }
  return std::unique_ptr<WebAudioBackend>(new WebAudioBackend());
}

bool WebAudioBackend::Install(World& world) {
  std::unique_ptr<WebAudioBackend> backend = Open();
  if (backend == nullptr) return false;
  // The Audio module takes ownership; on failure the world keeps the backend it had.
  world.Module<Audio>().SetBackend(std::move(backend));
  return true;
}

WebAudioBackend::~WebAudioBackend() {
  for (auto& [owner, sounds] : m_sounds) {
    // Number 0 means the main voice was never started or was cleared. Releasing it would reach
    // into the null slot.
    if (sounds.main.id != 0) sidestep_audio_release(sounds.main.id);
    for (const Voice& voice : sounds.oneShots) sidestep_audio_release(voice.id);
  }
  for (const auto& [clip, buffer] : m_buffers) {
    if (buffer != 0) sidestep_audio_drop_buffer(buffer);
  }
}

int WebAudioBackend::BufferFor(const AudioClip& clip) {
  auto found = m_buffers.find(&clip);
  if (found != m_buffers.end()) return found->second;
  // The entry starts at 0 and is kept even when the upload fails, so a clip that cannot play is
  // tried and logged once, until Unload removes it.
  int& buffer = m_buffers[&clip];
  // A clip that could not be read was logged when it was loaded; it plays as silence here too.
  if (clip.FrameCount() == 0 || clip.sampleRate <= 0 || clip.channels <= 0) return buffer;
  // The samples are copied into the browser's buffer during the call, so the pointer is not needed
  // afterwards.
  buffer = sidestep_audio_buffer(clip.channels, static_cast<int>(clip.FrameCount()), clip.sampleRate,
                                 clip.samples.data());
  if (buffer == 0) {
    Log::Warning("Cannot hand audio clip \"", clip.path, "\" to Web Audio (", clip.channels, " channels at ",
                 clip.sampleRate, " Hz); it plays as silence");
  }
  return buffer;
}

void WebAudioBackend::ReclaimFinished(Sounds& sounds) {
  auto finished = [](const Voice& voice) {
    // A paused one-shot has another state and stays for Resume. Releasing inside the predicate
    // works because remove_if calls it once per element.
    if (sidestep_audio_state(voice.id) != kStopped) return false;
    sidestep_audio_release(voice.id);
    return true;
  };
  sounds.oneShots.erase(std::remove_if(sounds.oneShots.begin(), sounds.oneShots.end(), finished),
                        sounds.oneShots.end());
}

void WebAudioBackend::Start(const AudioSource& source, const AudioClip& clip, float volume, bool loop) {
  Sounds& sounds = m_sounds[&source];
  sounds.volume = volume;
  // A voice is tied to its buffer when it is made, so a new main sound needs a new voice. The old
  // one is cleared before the buffer is looked up, which leaves no stale number behind when the
  // clip is silent.
  if (sounds.main.id != 0) sidestep_audio_release(sounds.main.id);
  sounds.main = {};
  const int buffer = BufferFor(clip);
  if (buffer == 0) return;  // silence in place of what played before
  sounds.main = {sidestep_audio_play(buffer, Gain(volume), loop ? 1 : 0), buffer, 1};
}

void WebAudioBackend::StartOneShot(const AudioSource& source, const AudioClip& clip, float volume,
                                   float volumeScale) {
  Sounds& sounds = m_sounds[&source];
  sounds.volume = volume;
  // Nothing tells the C++ side that a one-shot has ended, so ended ones are collected when the
  // next is started.
  ReclaimFinished(sounds);
  const int buffer = BufferFor(clip);
  if (buffer == 0) return;
  // The scale is stored beside the voice for SetVolume, while Gain is applied to the finished
  // product.
  sounds.oneShots.push_back({sidestep_audio_play(buffer, Gain(volume * volumeScale), 0), buffer, volumeScale});
}

void WebAudioBackend::Stop(const AudioSource& source) {
  auto found = m_sounds.find(&source);
  if (found == m_sounds.end()) return;
  Sounds& sounds = found->second;
  // The main voice is stopped but keeps its number until the next Start, Forget or Unload;
  // one-shots are released and leave the list.
  if (sounds.main.id != 0) sidestep_audio_stop(sounds.main.id);
  for (const Voice& voice : sounds.oneShots) sidestep_audio_release(voice.id);
  sounds.oneShots.clear();
}

void WebAudioBackend::Pause(const AudioSource& source) {
  auto found = m_sounds.find(&source);
  if (found == m_sounds.end()) return;
  // Voices that have ended are left alone by the page's side, which pauses only those that play.
  if (found->second.main.id != 0) sidestep_audio_pause(found->second.main.id);
  for (const Voice& voice : found->second.oneShots) sidestep_audio_pause(voice.id);
}

void WebAudioBackend::Resume(const AudioSource& source) {
  auto found = m_sounds.find(&source);
  if (found == m_sounds.end()) return;
  // Only what the pause held goes on: a sound that had ended stays ended.
  auto resume = [](const Voice& voice) {
    // The test for 0 must come first, as asking for the state of slot 0 would read from null.
    if (voice.id != 0 && sidestep_audio_state(voice.id) == kPaused) sidestep_audio_resume(voice.id);
  };
  resume(found->second.main);
  for (const Voice& voice : found->second.oneShots) resume(voice);
}

void WebAudioBackend::SetVolume(const AudioSource& source, float volume) {
  auto found = m_sounds.find(&source);
  if (found == m_sounds.end()) return;
  Sounds& sounds = found->second;
  sounds.volume = volume;
  if (sounds.main.id != 0) sidestep_audio_gain(sounds.main.id, Gain(volume));
  // Each one-shot keeps its own proportion: at volume 0.8 one with scale 0.5 is set to 0.4.
  for (const Voice& voice : sounds.oneShots) sidestep_audio_gain(voice.id, Gain(volume * voice.volumeScale));
}

void WebAudioBackend::SetLoop(const AudioSource& source, bool loop) {
  auto found = m_sounds.find(&source);
  // One-shots are started without looping and are not affected.
  if (found == m_sounds.end() || found->second.main.id == 0) return;
  sidestep_audio_loop(found->second.main.id, loop ? 1 : 0);
}

void WebAudioBackend::Forget(const AudioSource& source) {
  auto found = m_sounds.find(&source);
  if (found == m_sounds.end()) return;
  Sounds& sounds = found->second;
  if (sounds.main.id != 0) sidestep_audio_release(sounds.main.id);
  for (const Voice& voice : sounds.oneShots) sidestep_audio_release(voice.id);
  // Entries are found by address, so this must run before the audio source is destroyed.
  m_sounds.erase(found);
}

void WebAudioBackend::Unload(const AudioClip& clip) {
  auto found = m_buffers.find(&clip);
  if (found == m_buffers.end()) return;
  // Copied before the erase destroys the entry. A later start of the same clip then uploads it
  // again.
  const int buffer = found->second;
  m_buffers.erase(found);
  if (buffer == 0) return;
  for (auto& [owner, sounds] : m_sounds) {
    // The buffer is not 0 here, so a cleared main voice cannot match, and one that does match has
    // a real number to release.
    if (sounds.main.buffer == buffer) {
      sidestep_audio_release(sounds.main.id);
      sounds.main = {};
    }
    auto ofClip = [buffer](const Voice& voice) {
      if (voice.buffer != buffer) return false;
      sidestep_audio_release(voice.id);
      return true;
    };
    sounds.oneShots.erase(std::remove_if(sounds.oneShots.begin(), sounds.oneShots.end(), ofClip),
                          sounds.oneShots.end());
  }
  // Dropped last, once no voice in m_sounds names this buffer.
  sidestep_audio_drop_buffer(buffer);
}

// Passing through Gain turns a negative, infinite or NaN volume into 0.
void WebAudioBackend::SetMasterVolume(float volume) { sidestep_audio_master(Gain(volume)); }

void WebAudioBackend::SetListener(const Vector3&, const Quaternion&) {
  // Every sound is flat: heard alike wherever the listener stands and faces.
}

}  // namespace engine
