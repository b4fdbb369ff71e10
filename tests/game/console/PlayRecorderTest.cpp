// The recording of a play on level 1_0 in the headless game, saved with F9: what the file keeps
// (the play's own keys, not the save key; the frames played to the end, not the one under way; the
// level's stored keys), and a save with nothing recorded yet.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/prefs/MemoryDataFiles.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/Scenario.h"
#include "game/console/PlayRecorder.h"
#include "game/session/GameSession.h"
#include "game/session/LevelCatalog.h"
#include "tests/apps/sim/SimProcess.h"

namespace game {
namespace {

class PlayRecorderTest : public ::testing::Test {
 protected:
  PlayRecorderTest() {
    engine::Preferences::Use(std::make_unique<engine::MemoryPreferenceStore>());
    engine::DataFiles::Use(std::make_unique<engine::MemoryDataFiles>());
    engine::Preferences::Store().SetInt("1_0", 3);
    engine::Preferences::Store().SetInt("1_1", 3);
    engine::Preferences::Store().SetString("CONTROLS", "GESTURES");
    const std::string data = simtest::SourcePath("data");
    session =
        std::make_unique<GameSession>(GameSessionDesc{data, LevelCatalog::SceneFolders(data).sceneFolders});
    host = std::make_unique<engine::HeadlessHost>(session->GetWorld(), 0.02f);
    recorder = session->GetWorld().FindModule<PlayRecorder>();
    engine::Log::Clear();
  }
  engine::Input& Input() { return session->GetWorld().Module<engine::Input>(); }
  // A key pressed before the next frame and released before the one after, as a host queues it.
  void Tap(engine::Key key) {
    Input().QueueKey(key, true);
    host->RunFrames(1);
    Input().QueueKey(key, false);
    host->RunFrames(1);
  }
  engine::Scenario SavedFile() {
    engine::Scenario saved;
    const std::optional<std::string> text = engine::DataFiles::Current().Read(PlayRecorder::kFileName);
    EXPECT_TRUE(text.has_value());
    const std::string path = ::testing::TempDir() + "/recorded-play.json";
    if (text) {
      FILE* file = std::fopen(path.c_str(), "w");
      std::fputs(text->c_str(), file);
      std::fclose(file);
    }
    EXPECT_EQ(engine::ParseScenarioFile(path, saved), std::nullopt);
    return saved;
  }

  std::unique_ptr<GameSession> session;
  std::unique_ptr<engine::HeadlessHost> host;
  PlayRecorder* recorder = nullptr;
};

TEST_F(PlayRecorderTest, NothingIsSavedBeforeASceneHasPlayedAFrame) {
  ASSERT_NE(recorder, nullptr) << "the suite's builds carry the developer features";
  EXPECT_FALSE(recorder->Save());
  EXPECT_FALSE(engine::DataFiles::Current().Exists(PlayRecorder::kFileName));
  ASSERT_TRUE(session->LoadLevel("1_0"));
  EXPECT_FALSE(recorder->Save());  // loaded, but no frame of it played yet
  int refusals = 0;
  for (const std::string& line : engine::Log::Texts())
    refusals += line.find("recorder: nothing to save yet") == 0;
  EXPECT_EQ(refusals, 2);
}

TEST_F(PlayRecorderTest, F9SavesThePlaysOwnKeysAndFramesWithTheLevelsStoredKeys) {
  ASSERT_NE(recorder, nullptr);
  ASSERT_TRUE(session->LoadLevel("1_0"));
  host->RunFrames(10);
  Tap(engine::Key::Right);  // frames 11 and 12
  host->RunFrames(3);
  Input().QueueKey(engine::Key::Up, true);  // lands in frame 16 with the save: after the hashed state
  Tap(engine::Key::F9);
  const engine::Scenario saved = SavedFile();
  EXPECT_EQ(saved.scene, "1_0");
  EXPECT_EQ(saved.frameSeconds, std::vector<float>(15, 0.02f));
  ASSERT_EQ(saved.frameInputs.size(), 2u);
  EXPECT_EQ(saved.frameInputs[0].frame, 11u);
  EXPECT_EQ(saved.frameInputs[0].event.code, static_cast<int>(engine::Key::Right));
  EXPECT_TRUE(saved.frameInputs[0].event.down);
  EXPECT_EQ(saved.frameInputs[1].frame, 12u);
  EXPECT_FALSE(saved.frameInputs[1].event.down);
  const auto stored = [&saved](const std::string& key) {
    for (const auto& [name, value] : saved.preferences) {
      if (name == key) return value;
    }
    return engine::Value();
  };
  EXPECT_EQ(stored("1_0"), 3);
  EXPECT_EQ(stored("CONTROLS"), "GESTURES");
  EXPECT_TRUE(stored("1_1").is_null());  // stored too, but another level's key is not this play's
  // Its own clock: the level was loaded between frames, before the first.
  ASSERT_TRUE(saved.clock.has_value());
  EXPECT_EQ(saved.clock->gameTime, 0.0);
  // No hash function in this world: the file says so by having none.
  EXPECT_TRUE(saved.stateHash.empty());
}

TEST_F(PlayRecorderTest, ALaterSceneStartsTheRecordingAfreshFromTheRandomNumbersItFinds) {
  ASSERT_NE(recorder, nullptr);
  recorder->SetStateHash([](engine::World&) { return std::string("feedfacecafebeef"); });
  ASSERT_TRUE(session->LoadLevel("1_0"));
  Tap(engine::Key::Right);
  session->GetWorld().GetRandom().Seed(77);
  ASSERT_TRUE(session->LoadLevel("1_1"));
  host->RunFrames(4);
  ASSERT_TRUE(recorder->Save());
  const engine::Scenario saved = SavedFile();
  EXPECT_EQ(saved.scene, "1_1");
  EXPECT_TRUE(saved.frameInputs.empty());
  EXPECT_EQ(saved.frameSeconds.size(), 4u);
  // Taken as they stood when the scene activated, and left as they were for the play.
  ASSERT_TRUE(saved.random.has_value());
  EXPECT_EQ(*saved.random, engine::Random(77).GetState());
  EXPECT_EQ(saved.stateHash, "feedfacecafebeef");
  ASSERT_TRUE(saved.clock.has_value());
  EXPECT_NEAR(saved.clock->gameTime, 2 * 0.02, 1e-6);
}

}  // namespace
}  // namespace game
