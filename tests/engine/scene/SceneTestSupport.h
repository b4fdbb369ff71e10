// A private data folder, the scene test fixture and small helpers shared by the scene tests.
#pragma once

#include "tests/support/TempFolder.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/DataPaths.h"
#include "engine/scene/SceneReader.h"
#include "tests/engine/scene/SceneFixtures.h"

namespace scenetest {

inline std::string FixturesFolder() { return SIDESTEP_FIXTURES; }

// A fresh folder for one test, removed at its end.
class TempFolder : public testsupport::TempFolder {
 public:
  TempFolder() : testsupport::TempFolder("scene") {}
  std::string Path() const { return testsupport::TempFolder::Path().string(); }
};

// Every scene test starts from a clean log, the fixture data folder and registered fixture types.
class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterSceneTestTypes();
    engine::DataPaths::SetDataFolder(FixturesFolder());
    engine::Log::Clear();
    Waker::woken.clear();
  }
  void TearDown() override { engine::DataPaths::SetDataFolder("data"); }

  std::vector<std::string> Warnings() const {
    std::vector<std::string> warnings;
    for (const engine::LogLine& line : engine::Log::Lines()) {
      if (line.level == engine::LogLevel::Warning) warnings.push_back(line.text);
    }
    return warnings;
  }

  std::unique_ptr<engine::Scene> LoadText(const std::string& text, const std::string& label = "test.json") {
    return engine::SceneReader::LoadText(world, "Test", text, label);
  }

  static engine::Object* Named(const engine::Scene& scene, const std::string& name) {
    for (engine::Object* root : scene.RootObjects()) {
      if (engine::Object* found = Search(*root, name)) return found;
    }
    for (const auto& templ : scene.Templates()) {
      if (engine::Object* found = Search(*templ, name)) return found;
    }
    return nullptr;
  }

  static engine::Object* Search(engine::Object& object, const std::string& name) {
    if (object.Name() == name) return &object;
    for (const auto& child : object.Children()) {
      if (engine::Object* found = Search(*child, name)) return found;
    }
    return nullptr;
  }

  engine::World world;
};

}  // namespace scenetest
