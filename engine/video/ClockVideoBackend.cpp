// A video that is only a length: every call but Length is the player's clock doing the work.
#include "engine/video/ClockVideoBackend.h"

#include "engine/video/WebmHeader.h"

namespace engine {
namespace {

class ClockVideoStream : public VideoStream {
 public:
  explicit ClockVideoStream(double length) : m_length(length) {}

  double Length() const override { return m_length; }
  void Start() override {}
  void Stop() override {}
  void Pause() override {}
  void Resume() override {}
  void Advance(double, VideoPicture&) override {}
  void SetVolume(float) override {}

 private:
  double m_length;
};

}  // namespace

std::unique_ptr<VideoStream> ClockVideoBackend::Open(const std::string& location, std::string& error) {
  const std::optional<WebmInfo> info = WebmHeader::ReadFile(location, error);
  if (!info) return nullptr;
  return std::make_unique<ClockVideoStream>(info->seconds);
}

}  // namespace engine
