// The video element's side lives in the page's script, one element per opened video, kept in a
// table by number.
#include "engine/video/web/WebVideoBackend.h"

#include <emscripten.h>

#include <cstdlib>

#include "engine/core/World.h"
#include "engine/video/Video.h"

namespace engine {
namespace {

// The JavaScript below keeps its own layout.
// clang-format off

// A new element on the address; the number it is kept under.
EM_JS(int, sidestep_video_open, (const char* address), {
  const videos = Module.sidestepVideos = Module.sidestepVideos || {next: 1, table: {}};
  const element = document.createElement("video");
  const entry = {element: element, canvas: null, context: null, shown: -1, failure: ""};
  element.preload = "auto";
  element.playsInline = true;
  element.addEventListener("error", () => {
    entry.failure = "the browser cannot play it (" + (element.error ? element.error.code : "?") + ")";
  });
  element.src = UTF8ToString(address);
  const id = videos.next++;
  videos.table[id] = entry;
  return id;
});

EM_JS(void, sidestep_video_close, (int id), {
  const entry = Module.sidestepVideos.table[id];
  if (!entry) return;
  entry.element.pause();
  entry.element.removeAttribute("src");
  entry.element.load();
  delete Module.sidestepVideos.table[id];
});

// From the start; a browser that refuses sound before a gesture plays it muted rather than not at all.
EM_JS(void, sidestep_video_start, (int id), {
  const entry = Module.sidestepVideos.table[id];
  entry.element.currentTime = 0;
  entry.shown = -1;
  entry.element.play().catch(() => {
    entry.element.muted = true;
    entry.element.play().catch(() => {});
  });
});

EM_JS(void, sidestep_video_pause, (int id, int paused), {
  const entry = Module.sidestepVideos.table[id];
  if (paused) entry.element.pause(); else entry.element.play().catch(() => {});
});

EM_JS(void, sidestep_video_volume, (int id, float volume), {
  Module.sidestepVideos.table[id].element.volume = volume;
});

EM_JS(double, sidestep_video_time, (int id), {
  return Module.sidestepVideos.table[id].element.currentTime;
});

EM_JS(double, sidestep_video_length, (int id), {
  const length = Module.sidestepVideos.table[id].element.duration;
  return isFinite(length) ? length : 0;
});

EM_JS(int, sidestep_video_ended, (int id), {
  return Module.sidestepVideos.table[id].element.ended ? 1 : 0;
});

// The failure"s text, made by the caller"s free(); null while the element plays well.
EM_JS(char*, sidestep_video_failure, (int id), {
  const failure = Module.sidestepVideos.table[id].failure;
  return failure ? stringToNewUTF8(failure) : 0;
});

// The picture"s size once the element knows it; 0 before.
EM_JS(int, sidestep_video_width, (int id), { return Module.sidestepVideos.table[id].element.videoWidth; });
EM_JS(int, sidestep_video_height, (int id), { return Module.sidestepVideos.table[id].element.videoHeight; });

// Copies the element"s picture into the buffer when it moved on since the last copy; 1 if it did.
EM_JS(int, sidestep_video_picture, (int id, unsigned char* pixels, int width, int height), {
  const entry = Module.sidestepVideos.table[id];
  const element = entry.element;
  if (element.readyState < 2 || element.currentTime === entry.shown) return 0;
  if (!entry.canvas || entry.canvas.width !== width || entry.canvas.height !== height) {
    entry.canvas = document.createElement("canvas");
    entry.canvas.width = width;
    entry.canvas.height = height;
    entry.context = entry.canvas.getContext("2d", {willReadFrequently: true});
  }
  entry.context.drawImage(element, 0, 0, width, height);
  HEAPU8.set(entry.context.getImageData(0, 0, width, height).data, pixels);
  entry.shown = element.currentTime;
  return 1;
});

// clang-format on

class WebVideoStream : public VideoStream {
 public:
  explicit WebVideoStream(int id) : m_id(id) {}
  ~WebVideoStream() override { sidestep_video_close(m_id); }
  WebVideoStream(const WebVideoStream&) = delete;
  WebVideoStream& operator=(const WebVideoStream&) = delete;

  double Length() const override { return sidestep_video_length(m_id); }
  void Start() override { sidestep_video_start(m_id); }
  void Stop() override { sidestep_video_pause(m_id, 1); }
  void Pause() override { sidestep_video_pause(m_id, 1); }
  void Resume() override { sidestep_video_pause(m_id, 0); }
  void SetVolume(float volume) override { sidestep_video_volume(m_id, volume); }
  std::optional<double> OwnClock() const override { return sidestep_video_time(m_id); }
  bool HasEnded(double) const override { return sidestep_video_ended(m_id) != 0; }

  std::string Failure() const override {
    char* failure = sidestep_video_failure(m_id);
    if (failure == nullptr) return {};
    std::string text(failure);
    free(failure);
    return text;
  }

  void Advance(double, VideoPicture& picture) override {
    const int width = sidestep_video_width(m_id);
    const int height = sidestep_video_height(m_id);
    if (width <= 0 || height <= 0) return;
    picture.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    if (sidestep_video_picture(m_id, picture.pixels.data(), width, height) == 0) return;
    picture.width = width;
    picture.height = height;
    ++picture.version;
  }

 private:
  int m_id;
};

}  // namespace

void WebVideoBackend::Install(World& world) {
  world.Module<Video>().SetBackend(std::make_unique<WebVideoBackend>());
}

std::unique_ptr<VideoStream> WebVideoBackend::Open(const std::string& location, std::string&) {
  // The element loads on its own; a file it cannot play is reported by Failure() while playing.
  return std::make_unique<WebVideoStream>(sidestep_video_open(location.c_str()));
}

}  // namespace engine
