// Polls a level source's modification time and recompiles it through the level compiler.
#include "game/session/LevelWatcher.h"

#include <utility>

#include "engine/core/Log.h"
#include "tools/levelc/LevelCompiler.h"
#include "tools/solver/SolvedAids.h"

namespace game {

LevelWatcher::LevelWatcher(std::string sourcePath, std::string scenePath)
    : m_source(std::move(sourcePath)), m_scene(std::move(scenePath)) {
  std::error_code failed;
  if (!m_source.empty()) m_seen = std::filesystem::last_write_time(m_source, failed);
}

bool LevelWatcher::Poll() {
  if (m_source.empty()) return false;
  const auto now = std::chrono::steady_clock::now();
  if (now - m_lastPoll < kPollInterval) return false;
  m_lastPoll = now;
  std::error_code failed;
  const auto written = std::filesystem::last_write_time(m_source, failed);
  if (failed || written == m_seen) return false;
  m_seen = written;
  // Recompiled as the build compiles it: proven winnable, its hint and budget from the proof.
  const solver::SolvedAids aids;
  const std::string error = levelc::LevelCompiler::CompileFile(m_source, m_scene, &aids);
  if (!error.empty()) {
    engine::Log::Warning(error);
    return false;
  }
  engine::Log::Info("Reloaded ", m_source);
  return true;
}

}  // namespace game
