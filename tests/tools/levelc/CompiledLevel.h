// A level source compiled into a data folder of its own, beside copies of the shared templates
// and animators, and loaded with the game's types, sounds and interface the way the runner loads
// a level.
#pragma once

#include <filesystem>
#include <string>

#include "apps/sim/TypeSetup.h"
#include "engine/anim/AnimatorControllerCache.h"
#include "engine/audio/Audio.h"
#include "engine/core/HeadlessHost.h"
#include "engine/core/Log.h"
#include "engine/core/WholeFile.h"
#include "engine/core/World.h"
#include "engine/input/KeyboardDirections.h"
#include "engine/scene/DataPaths.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiSystem.h"
#include "game/board/GameSounds.h"
#include "tests/apps/sim/SimProcess.h"
#include "tests/support/TempFolder.h"
#include "tools/levelc/LevelCompiler.h"

namespace levelctest {

class CompiledLevel {
 public:
  CompiledLevel() : m_data("compiled-level") {
    for (const char* folder : {"templates", "animators"}) {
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

  // Loads the compiled level with a fresh log.
  bool Load() {
    sim::RegisterAllTypes();
    engine::DataPaths::SetDataFolder(m_data.Path().string());
    engine::AnimatorControllerCache::Instance().SetDataFolder(m_data.Path().string());
    engine::Log::Clear();
    // The scene manager lists the scenes of the data folder it starts with.
    m_scenes = &m_world.InstallModule<engine::SceneManager>();
    engine::InstallUi(m_world);
    game::GameSounds::Install(m_world.Module<engine::Audio>().Clips());
    return m_scenes->LoadScene(m_key);
  }

  // Presses a direction on the agent's keyboard controls.
  void Press(const std::string& direction) {
    for (auto* keyboard : m_world.FindComponents<engine::KeyboardDirections>())
      keyboard->pressed.Invoke(direction);
  }

  engine::World& World() { return m_world; }
  engine::HeadlessHost& Host() { return m_host; }

 private:
  testsupport::TempFolder m_data;
  std::string m_key;
  engine::World m_world;
  engine::SceneManager* m_scenes = nullptr;  // owned by the world
  engine::HeadlessHost m_host{m_world};
};

}  // namespace levelctest
