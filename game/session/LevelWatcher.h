// Watches a level's source while it is played: when the file changes, compiles it again into the
// build's compiled levels, so the player can reload it. A source with a mistake logs the
// compiler's message and leaves the level as it was.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>

namespace game {

class LevelWatcher {
 public:
  // How often the source's modification time is read.
  static constexpr std::chrono::milliseconds kPollInterval{250};

  // Watches the source file and recompiles it into the scene file; an empty source path is never
  // reported changed.
  LevelWatcher(std::string sourcePath, std::string scenePath);

  // True once after the source changed and compiled cleanly; reads the file's time at most once
  // per poll interval.
  bool Poll();

 private:
  std::string m_source;
  std::string m_scene;
  std::filesystem::file_time_type m_seen{};
  std::chrono::steady_clock::time_point m_lastPoll{};
};

}  // namespace game
