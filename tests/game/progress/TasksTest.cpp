// The level's tasks judged against the board's counters at a win: each kind met exactly and missed
// by one either way, markers that stay through later runs, the lifetime totals, and the task
// panel's labels and ticks as the level starts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/l10n/Localization.h"
#include "engine/l10n/LocalizedText.h"
#include "engine/l10n/TranslationTable.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Toggle.h"
#include "game/board/Board.h"
#include "game/progress/PreferenceKeys.h"
#include "game/progress/Tasks.h"
#include "tests/fixtures/FeatureLevel.h"

namespace {

using fixtures::FeatureBuilder;
using fixtures::FeatureLevel;

// The fixture's scene name is its level key.
constexpr const char* kFixtureLevel = "BoardFixture";

// What the board counted in the run just won.
struct Counters {
  // Every counter defaults to zero, so a row names just the ones that matter to it, and {} stands
  // for a run in which nothing was counted.
  int cases = 0;
  int kills = 0;
  int cameraCatches = 0;
  int lockAttempts = 0;
  int moves = 0;
};

// One row of the table: ask sets up the task list before the level starts, counted goes onto the
// board after it, and the two flags say which markers the win must store. Task 3 has no flag
// because the loop expects it in every row.
struct Judged {
  const char* name;
  std::function<void(game::Tasks&)> ask;
  Counters counted;
  bool taskOne;
  bool taskTwo;
};

// Puts the figures straight onto the board, so no moves need playing. Each call overwrites all the
// counters and sets the win flag, so a test of a run not won must clear that flag after calling
// this.
void Won(game::Board& board, const Counters& counted) {
  board.statsIsCase = counted.cases;
  board.statsEnemiesKill = counted.kills;
  board.statsCameraAttempts = counted.cameraCatches;
  board.statsAttemptsQTE = counted.lockAttempts;
  board.moveCounts = counted.moves;
  board.finalMoveCounts = counted.moves;
  board.statsIsLvlCompete = 1;
}

// Compares with the marker's value instead of asking whether the key exists, so a key holding
// another number counts as not done.
bool Done(int task) {
  return engine::Preferences::Store().GetInt(game::TaskKey(kFixtureLevel, task)) == game::kOpenMarker;
}

// A level whose tasks the test sets, with the board as its judge.
FeatureLevel TasksLevel(const std::function<void(game::Tasks&)>& ask) {
  // The setter is captured by value, so the lambda does not depend on how long the caller's
  // function lives. It runs last and can override the board and finishing task set before it.
  return FeatureLevel([ask](FeatureBuilder& features) {
    game::Tasks& tasks = *features.Tasks();
    tasks.myBoard = &features.Board();
    tasks.isLevelComplete = true;
    ask(tasks);
  });
}

TEST(TasksTest, EachKindIsMetExactlyAndMissedByOneEitherWay) {
  const auto cases1 = [](int goal) {
    // The comma joins the flag and its goal in one statement. The fields ending in Addit belong to
    // task 1, while takeCase and goalCases below ask the same of task 2.
    return [goal](game::Tasks& t) { t.takeCaseAddit = true, t.goalCasesAddit = goal; };
  };
  const auto kills = [](int goal) {
    return [goal](game::Tasks& t) { t.allDeaths = true, t.goalDeaths = goal; };
  };
  const auto camera = [](game::Tasks& t) { t.catchCamera = true; };
  const auto cases2 = [](int goal) {
    return [goal](game::Tasks& t) { t.takeCase = true, t.goalCases = goal; };
  };
  const auto lock = [](game::Tasks& t) { t.firstQTE = true; };
  // Moves are the one kind with an upper limit: with nine allowed, three made also meets it.
  // Briefcases, take-downs and lock attempts must match their number exactly.
  const auto moves = [](int goal) {
    return [goal](game::Tasks& t) { t.movesCount = true, t.goalMovesCount = goal; };
  };
  // The last row shows that one met kind is enough for a task: no briefcase of the one asked is
  // taken, but zero camera catches still meets task 1.
  const Judged judged[] = {
      {"two briefcases asked, two taken", cases1(2), {.cases = 2}, true, false},
      {"two briefcases asked, three taken", cases1(2), {.cases = 3}, false, false},
      {"two briefcases asked, one taken", cases1(2), {.cases = 1}, false, false},
      {"one take-down asked, one made", kills(1), {.kills = 1}, true, false},
      {"one take-down asked, two made", kills(1), {.kills = 2}, false, false},
      {"one take-down asked, none made", kills(1), {}, false, false},
      {"no camera catch", camera, {}, true, false},
      {"one camera catch", camera, {.cameraCatches = 1}, false, false},
      {"task 2: one briefcase asked, one taken", cases2(1), {.cases = 1}, false, true},
      {"task 2: one briefcase asked, two taken", cases2(1), {.cases = 2}, false, false},
      {"one lock attempt", lock, {.lockAttempts = 1}, false, true},
      {"no lock attempt", lock, {}, false, false},
      {"two lock attempts", lock, {.lockAttempts = 2}, false, false},
      {"nine moves allowed, nine made", moves(9), {.moves = 9}, false, true},
      {"nine moves allowed, ten made", moves(9), {.moves = 10}, false, false},
      {"nine moves allowed, three made", moves(9), {.moves = 3}, false, true},
      {"two kinds on task 1, the second met",
       [](game::Tasks& t) { t.takeCaseAddit = true, t.goalCasesAddit = 1, t.catchCamera = true; },
       {.cases = 0},
       true,
       false},
  };
  for (const Judged& run : judged) {
    SCOPED_TRACE(run.name);
    // Each row needs a level that starts with no stored markers: the first row stores task 1, and
    // the second expects that key to be absent.
    FeatureLevel level = TasksLevel(run.ask);
    level.Level().Host().RunFrames(1);
    Won(level.Board(), run.counted);
    game::Tasks& tasks = *level.World().FindComponent<game::Tasks>();
    tasks.CheckAllTasks();
    EXPECT_EQ(Done(1), run.taskOne);
    EXPECT_EQ(Done(2), run.taskTwo);
    EXPECT_TRUE(Done(3)) << "finishing the level is always met by a win";
    EXPECT_EQ(tasks.MetThisRun(), (std::array<bool, 3>{run.taskOne, run.taskTwo, true}));
    // Stricter than Done, which would also be false if a miss had written some other value under
    // the key.
    EXPECT_FALSE(engine::Preferences::Store().HasKey(game::TaskKey(kFixtureLevel, 1)) && !run.taskOne)
        << "a missed task stores nothing";
  }
}

TEST(TasksTest, AMarkerStaysThroughALaterMissAndEveryWinCountsInTheTotals) {
  FeatureLevel level = TasksLevel([](game::Tasks& t) { t.movesCount = true, t.goalMovesCount = 5; });
  level.Level().Host().RunFrames(1);
  game::Tasks& tasks = *level.World().FindComponent<game::Tasks>();
  // Five moves against a limit of five meets task 2; the eight set further down miss it.
  Won(level.Board(), {.kills = 1, .moves = 5});
  tasks.CheckAllTasks();
  ASSERT_TRUE(Done(2));
  Won(level.Board(), {.moves = 8});
  tasks.CheckAllTasks();
  EXPECT_TRUE(Done(2)) << "the earlier success stays stored";
  // This answers for the latest call alone, while the stored marker remembers the earlier win.
  EXPECT_EQ(tasks.MetThisRun(), (std::array<bool, 3>{false, false, true}));
  EXPECT_EQ(level.Stored(game::kTotalLevelsCompleted), 2);
  // The totals add up both calls: 5 + 8 moves, and 1 + 0 take-downs because the second call resets
  // that counter.
  EXPECT_EQ(level.Stored(game::kTotalMoves), 13);
  EXPECT_EQ(level.Stored(game::kTotalEnemiesKilled), 1);
}

TEST(TasksTest, ARunNotWonStoresNoTaskAndABoardlessTaskListRecordsNothing) {
  FeatureLevel level = TasksLevel([](game::Tasks& t) { t.catchCamera = true; });
  level.Level().Host().RunFrames(1);
  game::Tasks& tasks = *level.World().FindComponent<game::Tasks>();
  Won(level.Board(), {.moves = 4});
  // With no catches the camera task would be met, so the cleared win flag is all that keeps task 1
  // unmarked here.
  level.Board().statsIsLvlCompete = 0;
  tasks.CheckAllTasks();
  EXPECT_FALSE(Done(1));
  EXPECT_FALSE(Done(3));
  EXPECT_EQ(level.Stored(game::kTotalLevelsCompleted), 0);
  EXPECT_EQ(level.Stored(game::kTotalMoves), 4) << "the run's figures are added whatever it met";

  tasks.myBoard = nullptr;
  // The win flag goes back on so that the absent board is the only reason left to record nothing.
  // The board still counts 4 moves, so adding them again would show as 8.
  level.Board().statsIsLvlCompete = 1;
  engine::Log::Clear();
  tasks.CheckAllTasks();
  EXPECT_FALSE(Done(3));
  EXPECT_EQ(level.Stored(game::kTotalMoves), 4);
  ASSERT_EQ(engine::Log::Lines().size(), 1u);
  EXPECT_EQ(engine::Log::Lines()[0].level, engine::LogLevel::Warning);
}

// The panel of a level whose briefcase task 1 and lock task 2 were met before: their labels show,
// both ticks are set, the other kinds' labels stay hidden and the briefcase goal fills its label.
TEST(TasksTest, ThePanelShowsTheEnabledLabelsAndTicksTheTasksDoneBefore) {
  engine::Toggle* ticks[3] = {};
  engine::Object* hidden[2] = {};  // the take-down and finishing labels, which finds do not see
  FeatureLevel level([&ticks, &hidden](FeatureBuilder& features) {
    game::Tasks& tasks = *features.Tasks();
    const auto label = [&features](const std::string& name, const std::string& key) {
      engine::LocalizedText& text = features.AddLabel(name, key);
      // Labels start hidden, so one found active after the frame was shown by the panel.
      text.GetObject().SetActive(false);
      return &text;
    };
    tasks.takeCaseAddit = true;
    tasks.goalCasesAddit = 2;
    engine::Localization::Instance().SetTable(
        engine::TranslationTable::Parse("key,01 English\nTake,Take {maxCasesPar} briefcases\n"));
    // Both the text component and its object are wired: the goal of 2 fills {maxCasesPar} in the
    // text, and the object is what gets shown.
    tasks.myCasesLocalOne = label("CasesOne", "Take");
    tasks.takeCaseAdditText = &tasks.myCasesLocalOne->GetObject();
    hidden[0] = &label("Kills", "Take")->GetObject();
    tasks.allDeathsText = hidden[0];
    tasks.firstQTE = true;
    tasks.firstQTEText = &label("Lock", "Take")->GetObject();
    hidden[1] = &label("Level", "Take")->GetObject();
    tasks.levelText = hidden[1];
    engine::Toggle** toggles[] = {&ticks[0], &ticks[1], &ticks[2]};
    for (int i = 0; i < 3; ++i) {
      *toggles[i] =
          features.Scene().CreateObject("Tick" + std::to_string(i + 1)).AddComponent<engine::Toggle>();
      (*toggles[i])->SetIsOnWithoutNotify(false);
    }
    tasks.toggleOne = ticks[0];
    tasks.toggleTwo = ticks[1];
    tasks.toggleThree = ticks[2];
    // The markers must be stored before the first frame, which is when the panel reads them.
    engine::PreferenceStore& store = engine::Preferences::Store();
    game::MarkOpen(store, game::TaskKey(kFixtureLevel, 1));
    game::MarkOpen(store, game::TaskKey(kFixtureLevel, 2));
    store.SetInt(game::TaskKey(kFixtureLevel, 3), 2);  // not the done marker
  });
  level.Level().Host().RunFrames(1);
  // Proves the stored tasks were read, so the third tick staying off comes from its value and not
  // from a skipped load.
  EXPECT_THAT(engine::Log::Texts(), testing::Contains("LOAD_PREFS"));
  EXPECT_TRUE(level.Object("CasesOne").ActiveSelf());
  EXPECT_TRUE(level.Object("Lock").ActiveSelf());
  EXPECT_FALSE(hidden[0]->ActiveSelf()) << "a kind the level does not ask for stays hidden";
  EXPECT_FALSE(hidden[1]->ActiveSelf()) << "finishing is shown only where the level asks for it";
  EXPECT_EQ(level.Object("CasesOne").GetComponent<engine::LocalizedText>()->ShownText(), "Take 2 briefcases");
  EXPECT_TRUE(ticks[0]->IsOn());
  EXPECT_TRUE(ticks[1]->IsOn());
  EXPECT_FALSE(ticks[2]->IsOn()) << "only the value 3 means done";
}

}  // namespace
