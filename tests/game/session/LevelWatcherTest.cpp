// The level watcher: an edited source is compiled into its scene once the change is seen, and a
// source with a mistake says so in the log and leaves the scene as it was.
#include "game/session/LevelWatcher.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr const char* kLevel = "board\n  g-o\n  | |\n  a-o\nend\nagent a up\ngoal g\n";
constexpr const char* kMoved = "board\n  g-o\n  | |\n  o-a\nend\nagent a up\ngoal g\n";
constexpr const char* kBroken = "board\n  g-o\n  | |\n  a-o\nend\nagent a up\n";

void Write(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::trunc) << text;
}

std::string Read(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A later modification time than the file had, as an editor's save gives.
void Touch(const std::filesystem::path& path, const std::string& text) {
  const auto before = std::filesystem::last_write_time(path);
  Write(path, text);
  std::filesystem::last_write_time(path, before + std::chrono::seconds(1));
}

// Polls as the players do, once a frame, for up to a second; true once a change compiled.
bool PollForASecond(game::LevelWatcher& watcher) {
  for (int frame = 0; frame < 60; ++frame) {
    if (watcher.Poll()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1000 / 60));
  }
  return false;
}

TEST(LevelWatcher, RecompilesAnEditedSourceWithinASecondAndOnlyThen) {
  testsupport::TempFolder folder("level-watcher");
  const auto source = folder.Path() / "9_0.level";
  const auto scene = folder.Path() / "9_0.json";
  Write(source, kLevel);
  game::LevelWatcher watcher(source.string(), scene.string());
  EXPECT_FALSE(PollForASecond(watcher)) << "an unchanged source is left alone";
  EXPECT_FALSE(std::filesystem::exists(scene));

  Touch(source, kMoved);
  EXPECT_TRUE(PollForASecond(watcher));
  EXPECT_NE(Read(scene).find("\"Node_1_0\""), std::string::npos);
  EXPECT_FALSE(PollForASecond(watcher)) << "one change is reported once";
}

TEST(LevelWatcher, ASourceWithAMistakeIsLoggedAndTheSceneKept) {
  testsupport::TempFolder folder("level-watcher");
  const auto source = folder.Path() / "9_0.level";
  const auto scene = folder.Path() / "9_0.json";
  Write(source, kLevel);
  Write(scene, "the last good scene");
  game::LevelWatcher watcher(source.string(), scene.string());
  engine::Log::Clear();

  Touch(source, kBroken);
  EXPECT_FALSE(PollForASecond(watcher));
  EXPECT_EQ(Read(scene), "the last good scene");
  ASSERT_EQ(engine::Log::Texts().size(), 1u);
  EXPECT_EQ(engine::Log::Texts()[0], source.string() + ":7:1: the level has no goal: add 'goal NODE'");
}

TEST(LevelWatcher, WithNoSourceNothingIsEverReported) {
  game::LevelWatcher watcher("", "");
  EXPECT_FALSE(PollForASecond(watcher));
}

}  // namespace
