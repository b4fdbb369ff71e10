// Plays a video on an object: its picture, which interface images show by naming the player's
// targetTexture as their sprite, and its own sound track, whose volume the game sets. The player
// keeps its clock in real (unscaled) seconds, moved on by the world's video pass.
//
// - Play() starts the video from its start, opening it on first use; a video that cannot be
//   opened logs one line, and the player then stays stopped: whatever waits on the clock (the
//   subtitles) goes on by itself.
// - A video that reaches its end stops there and raises loopPointReached once.
// - Hiding the object or disabling the player stops the video; with playOnAwake it plays each
//   time it becomes enabled.
#pragma once

#include <memory>
#include <string>

#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/video/VideoStream.h"

namespace engine {

struct VideoClipAsset {
  static constexpr const char* kKind = "video clip";
};

class TypeRegistry;
void RegisterVideoTypes(TypeRegistry& registry);

class VideoPlayer : public Component {
 public:
  VideoPlayer();
  ~VideoPlayer() override;

  // Starts the video from its start.
  void Play();
  // Stops and goes back to the start.
  void Stop();
  // Holds the video where it is; Play() after a pause goes on from there.
  void Pause();

  bool IsPlaying() const { return m_playing; }
  bool IsPaused() const { return m_paused; }
  // The video played to its end since it last started.
  bool HasEnded() const { return m_ended; }
  // Seconds into the video.
  double Time() const { return m_time; }
  // Seconds the video lasts; 0 until it is opened (or when it cannot be).
  double Length() const { return m_stream ? m_stream->Length() : 0.0; }
  // Whether opening the video failed; it is not tried again.
  bool HasFailed() const { return m_failed; }

  // The volume of one of the video's own sound tracks, 0..1; the game's videos carry one, track 0.
  void SetDirectAudioVolume(int track, float volume);
  float GetDirectAudioVolume(int track) const;

  // The picture as it stands; none before the first one.
  const VideoPicture* Picture() const { return m_picture.version != 0 ? &m_picture : nullptr; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend void RegisterVideoTypes(TypeRegistry& registry);
  friend class Video;

  // Opens the video on first use; false once it has failed.
  bool Open();
  // Moves the clock on by seconds of real time.
  void Advance(double seconds);
  void ReachEnd();

 public:
  // Fields, in declared order (scene-set).
  AssetRef<VideoClipAsset> url;  // the video file, in the data folder or the build's videos
  bool playOnAwake = true;
  std::string targetTexture;  // the name interface images use as their sprite to show the picture
  Event loopPointReached;     // raised when the video reaches its end

 private:
  std::unique_ptr<VideoStream> m_stream;
  VideoPicture m_picture;
  double m_time = 0;
  float m_directVolume = 1;
  bool m_playing = false;
  bool m_paused = false;
  bool m_ended = false;
  bool m_failed = false;
  bool m_tracked = false;
};

}  // namespace engine
