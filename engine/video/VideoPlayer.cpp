// The video player component.
#include "engine/video/VideoPlayer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/video/Video.h"

namespace engine {

// Runs one stream under a handful of flags. Play opens the stream on first use and starts or
// resumes it, Advance moves the clock and picture on, and Stop or ReachEnd closes the run. The
// stream is kept after both, so a later Play starts it again without opening the file twice. A
// failure, whether on opening or while playing, is remembered, and Play then starts nothing.
VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::OnEnable() {
  if (playOnAwake) Play();
}

void VideoPlayer::OnDisable() { Stop(); }

bool VideoPlayer::Open() {
  if (m_stream) return true;
  if (m_failed) return false;
  Video& video = GetWorld().Module<Video>();
  const std::string location = url.IsNone() ? std::string() : video.Locate(url.path);
  // This reason stands only while location is empty and no backend is asked.
  std::string error = url.IsNone() ? "no video file is set" : "not a path inside the data folder";
  if (!location.empty()) m_stream = video.Backend().Open(location, error);
  // Tracked even when it fails: an image showing it then draws its colour, with no line of its own.
  if (!m_tracked) video.Track(*this);
  m_tracked = true;
  if (!m_stream) {
    m_failed = true;
    Log::Warning("Video \"", url.path, "\" of ", GetObject().Name(), " cannot be played (", error,
                 "); it shows no picture and the scene goes on");
    return false;
  }
  // A volume set before the stream existed was only stored, so it is handed over here.
  m_stream->SetVolume(m_directVolume);
  return true;
}

void VideoPlayer::Play() {
  if (!IsActiveAndEnabled()) {
    Log::Warning("Video of ", GetObject().Name(),
                 " asked to play while its object is hidden; it stays stopped");
    return;
  }
  if (!Open()) return;
  if (m_paused) {
    m_paused = false;
    m_stream->Resume();
    return;
  }
  // Reached for a stopped or ended video, and also for one already playing, which starts over.
  m_time = 0;
  m_ended = false;
  m_playing = true;
  m_stream->Start();
  // Gives the backend the chance to show the picture due at 0 now, ahead of the next pass.
  m_stream->Advance(0, m_picture);
}

void VideoPlayer::Stop() {
  if (!m_playing) return;
  m_playing = false;
  m_paused = false;
  m_time = 0;
  if (m_stream) m_stream->Stop();
}

void VideoPlayer::Pause() {
  if (!m_playing || m_paused) return;
  m_paused = true;
  m_stream->Pause();
}

void VideoPlayer::SetDirectAudioVolume(int track, float volume) {
  if (track != 0) {
    Log::Warning("Video of ", GetObject().Name(), " has one sound track, 0; track ", track, " left as it is");
    return;
  }
  m_directVolume = std::clamp(volume, 0.0f, 1.0f);
  if (m_stream) m_stream->SetVolume(m_directVolume);
}

float VideoPlayer::GetDirectAudioVolume(int track) const { return track == 0 ? m_directVolume : 0.0f; }

void VideoPlayer::Advance(double seconds) {
  if (!m_playing || m_paused) return;
  const std::optional<double> own = m_stream->OwnClock();
  // A backend's own clock replaces the sum; without one, 1.0 and a pass of 0.02 give 1.02.
  m_time = own ? *own : m_time + seconds;
  m_stream->Advance(m_time, m_picture);
  if (const std::string failure = m_stream->Failure(); !failure.empty()) {
    Log::Warning("Video \"", url.path, "\" of ", GetObject().Name(), " stopped (", failure,
                 "); the scene goes on without its picture");
    m_failed = true;
    m_playing = false;
    m_stream.reset();
    return;
  }
  if (m_stream->HasEnded(m_time)) ReachEnd();
}

// Drops any overshoot, so a pass reaching 10.01 in a 10 second video leaves the clock at 10. The
// event comes last: a listener may call Play() and nothing afterwards undoes the new run.
void VideoPlayer::ReachEnd() {
  m_time = Length();
  m_playing = false;
  m_ended = true;
  m_stream->Stop();
  loopPointReached.Invoke();
}

}  // namespace engine
