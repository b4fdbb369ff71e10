// The shipped levels heard through the silent backend, with the game's sounds made as at start-up:
// the move that takes a key plays the doors opening on the board's source, the move that takes a
// briefcase plays the pickup, and no move before them plays either; no clip is missing on the way.
// A spinner is heard turning on its own source in the enemies' turn.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorControllerCache.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/SwipeGesture.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/DataPaths.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiSystem.h"
#include "game/audio/MusicTracks.h"
#include "game/board/GameSounds.h"
#include "game/session/GameTypes.h"
#include "tests/apps/sim/SimProcess.h"

namespace {

using testing::UnorderedElementsAreArray;

struct SoundCase {
  const char* level;
  // The level's winning moves up to the one that takes the item, half a turn apart as its script.
  std::vector<const char*> moves;
  std::vector<std::string> boardSounds;  // what the last move plays on the board's source
};

// A compiled level of the shipped data, loaded with every type and the game's sounds installed.
class HeardLevel {
 public:
  explicit HeardLevel(const std::string& level) {
    m_world.Module<engine::Input>();
    engine::InstallUi(m_world);
    game::GameSounds::Install(m_world.Module<engine::Audio>().Clips());
    game::MusicTracks::Install(m_world.Module<engine::Audio>().Clips(),
                               std::string(std::getenv("SIDESTEP_BINARY_DIR")) + "/data/music");
    m_loaded = m_scenes.LoadScene(level);
  }

  bool Loaded() const { return m_loaded; }
  engine::HeadlessHost& Host() { return m_host; }
  void Swipe(const std::string& direction) {
    m_world.FindComponent<engine::SwipeGesture>()->swiped.Invoke(direction);
  }
  engine::SilentAudioBackend& Silent() { return *m_world.Module<engine::Audio>().Silent(); }

 private:
  // Runs before the scene manager is made, which takes its scene folder from the data folder.
  static bool UseShippedData() {
    game::RegisterGameTypes();
    engine::DataPaths::SetDataFolder(simtest::SourcePath("data"));
    engine::AnimatorControllerCache::Instance().SetDataFolder(simtest::SourcePath("data"));
    engine::Preferences::Use(std::make_unique<engine::MemoryPreferenceStore>());
    return true;
  }

  bool m_prepared = UseShippedData();
  engine::World m_world;
  engine::SceneManager& m_scenes = m_world.InstallModule<engine::SceneManager>(
      engine::SceneManagerSettings{{std::string(std::getenv("SIDESTEP_BINARY_DIR")) + "/data/scenes"}});
  engine::HeadlessHost m_host{m_world};
  bool m_loaded = false;
};

// The board's one-shots among the sounds, by clip name.
std::vector<std::string> BoardSounds(const std::vector<engine::PlayedSound>& played) {
  std::vector<std::string> clips;
  for (const engine::PlayedSound& sound : played) {
    if (sound.source == "Board" && sound.oneShot) clips.push_back(sound.clip);
  }
  return clips;
}

TEST(LevelSoundsTest, TakingAKeyOrABriefcasePlaysItsSoundsByName) {
  const std::vector<SoundCase> cases = {
      {"1_4", {"Right", "Right", "Up", "Right", "Up", "Up"}, {"sounds/door-open"}},
      {"1_3", {"Up", "Up", "Right", "Right", "Down"}, {"sounds/pickup"}},
  };
  for (const SoundCase& each : cases) {
    SCOPED_TRACE(each.level);
    engine::Log::Clear();
    HeardLevel level(each.level);
    ASSERT_TRUE(level.Loaded());
    level.Host().RunSeconds(1.5f);
    for (size_t move = 0; move < each.moves.size(); ++move) {
      if (move + 1 == each.moves.size()) {
        EXPECT_THAT(BoardSounds(level.Silent().Played()), testing::IsEmpty()) << "before the item";
        level.Silent().ClearPlayed();
      }
      level.Swipe(each.moves[move]);
      level.Host().RunSeconds(3.5f);
    }
    EXPECT_THAT(BoardSounds(level.Silent().Played()), UnorderedElementsAreArray(each.boardSounds));
    for (const std::string& line : engine::Log::Texts()) {
      EXPECT_EQ(line.find("clip"), std::string::npos) << line;
    }
  }
}

TEST(LevelSoundsTest, ASpinnerIsHeardTurningOnItsOwnSourceInTheEnemiesTurn) {
  HeardLevel level("1_5");
  ASSERT_TRUE(level.Loaded());
  level.Host().RunSeconds(1.5f);
  level.Silent().ClearPlayed();  // the music player's track
  level.Swipe("Right");
  level.Host().RunSeconds(3.5f);
  std::vector<engine::PlayedSound> turns;
  for (const engine::PlayedSound& sound : level.Silent().Played()) {
    if (sound.clip == "sounds/turn") turns.push_back(sound);
  }
  ASSERT_EQ(turns.size(), 1u);
  EXPECT_NE(turns[0].source, "Board");
  EXPECT_FALSE(turns[0].oneShot);
}

}  // namespace
