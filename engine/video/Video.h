// The world's video: the backend that opens videos (the headless clock unless a host sets the
// desktop decoder or the browser's element), the folders video files are looked up in, and the
// frame's video pass, which moves every playing player on by the frame's real (unscaled) duration,
// so a cut-scene's picture keeps pace with its sound whatever the game's time scale.
// A module of the world: world.Module<Video>().
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/video/VideoStream.h"

namespace engine {

class VideoPlayer;
class World;

class Video {
 public:
  ~Video();
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;

  VideoBackend& Backend() { return *m_backend; }
  // Videos opened from now on play through the backend; those playing go on with theirs.
  void SetBackend(std::unique_ptr<VideoBackend> backend);

  // Folders a video's path from data is looked up in, the first holding the file winning. With no
  // folders (the web page) the path itself is the address, beside the page.
  void SetFolders(std::vector<std::string> folders) { m_folders = std::move(folders); }
  // Where the video of a data path is: the first folder holding it, else the first folder's path
  // (so the failure names it); the path itself with no folders. Empty for a path that leaves the
  // data folder, which is then never opened.
  std::string Locate(const std::string& path) const;

  // The picture of the player whose targetTexture is `name`; none when no player shows one yet.
  const VideoPicture* FindPicture(const std::string& name) const;
  // Whether a player that has tried to open its video shows it under `name`, picture or not.
  bool IsTarget(const std::string& name) const;

  // The frame's video pass.
  void Advance();

 private:
  friend class World;
  friend class VideoPlayer;

  explicit Video(World& world);
  // The player has tried to open its video: the pass moves it on and its picture can be found.
  void Track(VideoPlayer& player);

  World& m_world;
  std::unique_ptr<VideoBackend> m_backend;
  std::vector<std::string> m_folders;
  std::vector<Ref<VideoPlayer>> m_players;  // in the order they first played
};

}  // namespace engine
