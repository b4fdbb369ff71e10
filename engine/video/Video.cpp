// The world's video module and its frame pass.
#include "engine/video/Video.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/DataPath.h"
#include "engine/core/World.h"
#include "engine/video/ClockVideoBackend.h"
#include "engine/video/VideoPlayer.h"

namespace engine {

Video::Video(World& world) : m_world(world), m_backend(std::make_unique<ClockVideoBackend>()) {
  // After routines and tweens, so a picture shown this frame is the one drawn.
  m_world.AddSystem(FrameSlot::Animation, [this] { Advance(); });
}

Video::~Video() = default;

void Video::SetBackend(std::unique_ptr<VideoBackend> backend) {
  if (backend) m_backend = std::move(backend);
}

std::string Video::Locate(const std::string& path) const {
  if (!DataPath::IsInside(path)) return {};
  if (m_folders.empty()) return path;
  // A plain open, not std::filesystem: the web build would carry its whole library for this.
  for (const std::string& folder : m_folders) {
    const std::string file = folder + "/" + path;
    if (std::FILE* opened = std::fopen(file.c_str(), "rb"); opened != nullptr) {
      std::fclose(opened);
      return file;
    }
  }
  return m_folders.front() + "/" + path;
}

const VideoPicture* Video::FindPicture(const std::string& name) const {
  for (const Ref<VideoPlayer>& handle : m_players) {
    const VideoPlayer* player = handle.Get();
    if (player != nullptr && player->targetTexture == name && player->Picture() != nullptr)
      return player->Picture();
  }
  return nullptr;
}

bool Video::IsTarget(const std::string& name) const {
  return std::any_of(m_players.begin(), m_players.end(), [&name](const Ref<VideoPlayer>& handle) {
    return handle.Get() != nullptr && handle.Get()->targetTexture == name;
  });
}

void Video::Track(VideoPlayer& player) { m_players.emplace_back(&player); }

void Video::Advance() {
  std::erase_if(m_players, [](const Ref<VideoPlayer>& handle) { return handle.Get() == nullptr; });
  const double seconds = m_world.GetTime().UnscaledDeltaTime();
  for (const Ref<VideoPlayer>& handle : m_players) {
    if (VideoPlayer* player = handle.Get(); player != nullptr) player->Advance(seconds);
  }
}

}  // namespace engine
