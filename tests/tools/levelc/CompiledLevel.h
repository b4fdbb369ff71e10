// A level source compiled into a data folder of its own, beside copies of the shared templates,
// animators and translations, and played in a game session the way every front-end plays a level.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/WholeFile.h"
#include "engine/core/World.h"
#include "engine/input/KeyboardDirections.h"
#include "engine/platform/HeadlessHost.h"
#include "game/session/GameSession.h"
#include "tests/apps/sim/SimProcess.h"
#include "tests/support/TempFolder.h"
#include "tools/levelc/LevelCompiler.h"

namespace levelctest {

class CompiledLevel {
 public:
  CompiledLevel() : m_data("compiled-level") {
    for (const char* folder : {"templates", "animators", "translations.csv"}) {
      std::filesystem::copy(simtest::SourcePath(std::string("data/") + folder), m_data.Path() / folder,
                            std::filesystem::copy_options::recursive);
    }
    std::filesystem::create_directories(m_data.Path() / "scenes");
  }

  // Compiles the source as level `key`; returns the compiler's error, or "" once the scene is written.
  std::string Compile(const std::string& source, const std::string& key) {
    const levelc::CompileResult result = levelc::LevelCompiler::Compile(source, key + ".level");
    if (!result.error.empty()) return result.error;
    std::string error;
    const std::string scene = (m_data.Path() / "scenes" / (key + ".json")).string();
    if (!engine::WholeFile::Write(scene, result.scene, error)) return error;
    m_key = key;
    return "";
  }

  // Starts a session on the data folder and loads the compiled level with a fresh log.
  bool Load() {
    // The session lists the scenes of its data folder when it starts, so it starts once they are written.
    m_session = std::make_unique<game::GameSession>(game::GameSessionDesc{m_data.Path().string(), {}});
    m_host = std::make_unique<engine::HeadlessHost>(m_session->GetWorld());
    engine::Log::Clear();
    return m_session->LoadLevel(m_key);
  }

  // Presses a direction on the agent's keyboard controls.
  void Press(const std::string& direction) {
    for (auto* keyboard : World().FindComponents<engine::KeyboardDirections>())
      keyboard->pressed.Invoke(direction);
  }

  engine::World& World() { return m_session->GetWorld(); }
  engine::HeadlessHost& Host() { return *m_host; }

 private:
  testsupport::TempFolder m_data;
  std::string m_key;
  std::unique_ptr<game::GameSession> m_session;
  std::unique_ptr<engine::HeadlessHost> m_host;
};

}  // namespace levelctest
