// One opened video as a backend plays it: its length, its clock, its picture and the volume of its
// own sound track. The player owns it; each backend (the headless clock, the desktop decoder, the
// browser's video element) makes its own kind.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The video's picture as it stands: RGBA rows top to bottom. The version goes up with every new
// picture, so the renderer uploads a texture only when something changed.
struct VideoPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width x height x 4 bytes
  std::uint64_t version = 0;         // 0: no picture yet
};

class VideoStream {
 public:
  virtual ~VideoStream() = default;

  // Seconds the video lasts; 0 while the backend does not know it yet (the browser's metadata).
  virtual double Length() const = 0;
  // Starts from the video's first picture and the start of its sound.
  virtual void Start() = 0;
  virtual void Stop() = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
  // Brings the picture up to `time` seconds into the video (the player's clock).
  virtual void Advance(double time, VideoPicture& picture) = 0;
  // Where a backend whose clock runs on its own (the browser's element) stands; none for one that
  // follows the player's clock.
  virtual std::optional<double> OwnClock() const { return std::nullopt; }
  // Whether the video has played to its end at the player's `time`.
  virtual bool HasEnded(double time) const { return Length() > 0 && time >= Length(); }
  // A failure found while playing (a file the browser cannot decode); empty while all is well.
  virtual std::string Failure() const { return {}; }
  // The volume of the video's own sound, 0..1.
  virtual void SetVolume(float volume) = 0;
};

class VideoBackend {
 public:
  virtual ~VideoBackend() = default;

  // The backend's name for log lines.
  virtual const char* Name() const = 0;
  // Opens the video at `location` (a file, or on the web an address beside the page); none, with
  // the reason in `error`, when it cannot be played.
  virtual std::unique_ptr<VideoStream> Open(const std::string& location, std::string& error) = 0;
};

}  // namespace engine
