// The end of the game: the last level won by its script, its Next, the ending cut-scene played to
// its end and the menu opening once on the end summary; Next on any other chapter's last level.
#include <string>

#include "engine/core/Log.h"
#include "game/console/ScenarioReplay.h"
#include "game/flow/StartGame.h"
#include "game/keys/PreferenceKeys.h"
#include "tests/game/menu/MenuSession.h"

namespace menutest {
namespace {

class EndOfGameTest : public MenuSession {
 protected:
  const std::string& Scene() { return m_session.GetScenes().ActiveSceneName(); }
  // Steps until the scene named is the active one, for at most `seconds` of game time.
  bool PlayUntilScene(const std::string& name, float seconds) {
    for (float t = 0; t < seconds && Scene() != name; t += kFrame) Step();
    return Scene() == name;
  }
  bool Logged(const std::string& line) {
    for (const auto& entry : engine::Log::Lines()) {
      if (entry.text == line) return true;
    }
    return false;
  }
};

TEST_F(EndOfGameTest, TheLastLevelsNextPlaysTheEndingAndTheMenuOpensOnceOnTheSummary) {
  game::ScenarioReplay replay(World());
  replay.Start(std::string(SIDESTEP_DATA_FOLDER) + "/levels/5_7.win.json");
  ASSERT_TRUE(replay.IsRunning());
  while (replay.IsRunning()) {
    replay.Step();
    Step();
  }
  ASSERT_EQ(Scene(), "5_7");
  const int moves = Store().GetInt(game::kTotalMoves);
  ASSERT_GT(moves, 0) << "the win counts its moves";
  EXPECT_FALSE(Store().HasKey(game::kGameFinished));

  engine::Log::Clear();
  Click(At("Hud/EndCanvas/CompletePanel/NextButton"));
  EXPECT_TRUE(game::IsMarkedOpen(Store(), game::kGameFinished));
  EXPECT_TRUE(game::IsMarkedOpen(Store(), game::kEndGameDue));
  ASSERT_TRUE(PlayUntilScene("Cutscene_End", 5));
  // The ending runs its subtitles to their end, then leads on to the menu.
  ASSERT_TRUE(PlayUntilScene(kMenu, 60));
  EXPECT_TRUE(Logged("Subtitles ended"));
  Play(3);
  EXPECT_TRUE(Shown("EndGame"));
  EXPECT_FALSE(Shown("Main_Menu"));
  EXPECT_EQ(Store().GetInt(game::kEndGameDue), 0) << "the summary owed is taken";
  const std::string summary = TextOf(Row("EndGame", "Summary"));
  EXPECT_NE(summary.find("Missions: 40."), std::string::npos) << summary;
  EXPECT_NE(summary.find("Moves: " + std::to_string(moves) + "."), std::string::npos) << summary;

  // Seen again from the summary, the ending comes back to the summary.
  Click(Row("EndGame", "Ending"));
  ASSERT_TRUE(PlayUntilScene("Cutscene_End", 5));
  ASSERT_TRUE(PlayUntilScene(kMenu, 60));
  Play(3);
  EXPECT_TRUE(Shown("EndGame"));

  // A later menu opens on the main page: the summary was owed once.
  ASSERT_TRUE(m_session.LoadLevel(kMenu));
  Play(3);
  EXPECT_TRUE(Shown("Main_Menu"));
  EXPECT_FALSE(Shown("EndGame"));
  EXPECT_TRUE(game::IsMarkedOpen(Store(), game::kGameFinished)) << "finished for good";
}

TEST_F(EndOfGameTest, NextOnAnotherChaptersLastLevelGoesBackToTheMenuAndFinishesNothing) {
  for (const char* level : {"4_9", "1_5"}) {
    ASSERT_TRUE(m_session.LoadLevel(level));
    Play(0.5f);
    World().FindComponent<game::StartGame>()->NextLevel();
    ASSERT_TRUE(PlayUntilScene(kMenu, 5)) << level;
    EXPECT_FALSE(Store().HasKey(game::kGameFinished)) << level;
    EXPECT_FALSE(Store().HasKey(game::kEndGameDue)) << level;
    Play(3);
    EXPECT_FALSE(Shown("EndGame")) << level;
  }
}

}  // namespace
}  // namespace menutest
