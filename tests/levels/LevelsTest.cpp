// Every level under data/levels: its winning script wins and its losing script loses when the real
// headless game plays them; the solver finds a win of 5 to 20 moves, as long as the winning script,
// the game plays the solver's moves to a win in as many moves, and the solver's model ends both
// scripts with the same move as the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Value.h"
#include "engine/l10n/TranslationTable.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "game/keys/PreferenceKeys.h"
#include "tests/apps/sim/SimProcess.h"
#include "tests/support/TempFolder.h"
#include "tools/solver/SolutionScript.h"
#include "tools/levelc/LevelParser.h"
#include "tools/solver/LevelSolver.h"
#include "tools/solver/SolvedAids.h"
#include "tools/solver/SolverLevel.h"
#include "tools/solver/TurnModel.h"
#include "tests/support/LevelSample.h"

namespace {

std::string LevelsFolder() { return simtest::SourcePath("data/levels"); }

// Runs while the tests are being registered, before any of them starts. Without the environment
// variable it returns no keys.
std::vector<std::string> LevelKeys() {
  std::vector<std::string> keys;
  const char* source = std::getenv("SIDESTEP_SOURCE_DIR");
  if (source == nullptr) return keys;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(source) + "/data/levels")) {
    // Scripts such as 1_0.win.json end in .json and are skipped, while 1_0.level gives the key
    // 1_0.
    if (entry.path().extension() == ".level") keys.push_back(entry.path().stem().string());
  }
  // Directory order is unspecified, and sorting keeps the order of the tests stable.
  std::sort(keys.begin(), keys.end());
  return keys;
}

// The levels whose scripts and solutions are replayed (a spread of them under the sanitizers).
std::vector<std::string> ReplayedLevelKeys() { return testsupport::LevelSample(LevelKeys()); }

std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The runner's output for a script of the level, with more options.
simtest::SimRun PlayScriptWith(const std::string& key, const std::string& kind, const std::string& options) {
  const std::string script = LevelsFolder() + "/" + key + "." + kind + ".json";
  EXPECT_TRUE(std::filesystem::exists(script)) << script;
  const simtest::SimRun run = simtest::RunSim("script " + script + " " + options);
  EXPECT_EQ(run.exitCode, 0) << run.out.substr(0, 2000);
  const size_t warning = run.out.find("] warning: ");
  EXPECT_EQ(warning, std::string::npos) << "a shipped level plays without a warning: "
                                        << run.out.substr(warning == std::string::npos ? 0 : warning, 200);
  return run;
}

// A level's winning script as the suite plays it, once a test run: on a fresh store the hint
// button buys the level's hint (the store is read back at once), then the winning script plays on
// that store, so its run also shows the marker walking the hint's path.
struct HintedWin {
  simtest::SimRun buy;
  int purse = -1;
  int bought = -1;
  int used = -1;
  simtest::SimRun win;
};

levelc::LevelSource ParsedLevel(const std::string& key);

const HintedWin& HintedWinOf(const std::string& key) {
  static std::map<std::string, HintedWin> runs;
  if (runs.contains(key)) return runs.at(key);
  // A folder of this test run's own: another run of the suite at the same time has its stores.
  static const testsupport::TempFolder folder("hinted-wins");
  const std::string store = (folder.Path() / ("hint-" + key + ".sqlite")).string();
  HintedWin run;
  // A level that opens with the how-to-play panel has it closed first, as a player does: the
  // panel stands over the HUD until then.
  const std::string closeTutorial = ParsedLevel(key).tutorial ? " --click 1:GotItButton" : "";
  run.buy = simtest::RunSim("run " + key + " --seconds 2" + closeTutorial + " --click 1.5:HintButton/Hint --store " + store);
  if (const std::unique_ptr<engine::PreferenceStore> stored =
          engine::SqlitePreferenceStore::Open({.path = store, .warn = {}})) {
    run.purse = stored->GetInt(game::kHintPurse);
    run.bought = stored->GetInt(game::HintKey(key));
    run.used = stored->GetInt(game::kTotalHintsUsed);
  }
  run.win = PlayScriptWith(key, "win", "--store " + store);
  return runs.emplace(key, std::move(run)).first->second;
}

// The runner's output for a script of the level, played once a test run: the winning script's
// (on the store its hint was bought into) also stands for the solver's moves when they are the same
// script; the losing script plays on a fresh store.
const simtest::SimRun& ScriptRun(const std::string& key, const std::string& kind) {
  if (kind == "win") return HintedWinOf(key).win;
  static std::map<std::string, simtest::SimRun> runs;
  const std::string name = key + "." + kind;
  if (!runs.contains(name)) runs.emplace(name, PlayScriptWith(key, kind, ""));
  return runs.at(name);
}

// The game's state at the end of a script the runner played.
engine::Value PlayScript(const std::string& key, const std::string& kind) {
  return simtest::FinalState(ScriptRun(key, kind).out)["game"];
}

std::vector<std::string> ScriptMoves(const std::string& key, const std::string& kind = "win") {
  const engine::Value script =
      engine::Value::parse(ReadFile(LevelsFolder() + "/" + key + "." + kind + ".json"), nullptr, false);
  std::vector<std::string> moves;
  if (!script.is_object()) return moves;
  for (const engine::Value& input : script.value("inputs", engine::Value::array())) {
    if (input.contains("direction")) moves.push_back(input["direction"].get<std::string>());
  }
  return moves;
}

size_t Occurrences(const std::string& out, const std::string& text) {
  size_t count = 0;
  for (size_t at = out.find(text); at != std::string::npos; at = out.find(text, at + 1)) ++count;
  return count;
}

// How a script ends the panels its move opens: the sniper panel's button it fires (or -1), whether
// it presses during the lock minigame, which loses it, and whether it solves the terminal's puzzle.
struct PanelEnd {
  int target = -1;
  bool lockFailed = false;
  bool terminalSolved = false;
};

// The panel ends of each of the script's moves: what it does from one swipe to the next.
std::vector<PanelEnd> PanelEndsOf(const std::string& key, const std::string& kind) {
  const engine::Value script =
      engine::Value::parse(ReadFile(LevelsFolder() + "/" + key + "." + kind + ".json"), nullptr, false);
  std::vector<PanelEnd> ends;
  if (!script.is_object()) return ends;
  std::vector<double> swipes;
  for (const engine::Value& input : script.value("inputs", engine::Value::array())) {
    if (input.contains("direction")) swipes.push_back(input.value("at", 0.0));
  }
  ends.resize(swipes.size());
  // The move an input or a call belongs to: the last swipe at or before it.
  const auto moveOf = [&swipes](const engine::Value& item) {
    const auto after = std::upper_bound(swipes.begin(), swipes.end(), item.value("at", -1.0));
    return static_cast<size_t>(after - swipes.begin()) - 1;
  };
  const std::string shoot = "SniperPanel/Shoot";
  for (const engine::Value& input : script.value("inputs", engine::Value::array())) {
    const size_t move = moveOf(input);
    if (move >= ends.size()) continue;
    if (input.contains("key")) ends[move].lockFailed = true;
    const std::string clicked = input.value("click", "");
    if (clicked.rfind(shoot, 0) == 0) ends[move].target = std::stoi(clicked.substr(shoot.size())) - 1;
  }
  for (const engine::Value& call : script.value("calls", engine::Value::array())) {
    const size_t move = moveOf(call);
    if (move < ends.size() && call.value("call", "").find("QuestButtonPC.GameWin") != std::string::npos)
      ends[move].terminalSolved = true;
  }
  return ends;
}

class ShippedLevel : public testing::TestWithParam<std::string> {};

TEST_P(ShippedLevel, IsWonByItsWinningScript) {
  const engine::Value game = PlayScript(GetParam(), "win");
  // The defaults are picked to fail: a missing phase isn't won, and a missing lost reads as true.
  EXPECT_EQ(game.value("phase", ""), "won");
  EXPECT_FALSE(game.value("lost", true));
  EXPECT_EQ(game["agent"]["node"], game["goal"]);
}

TEST_P(ShippedLevel, IsLostByItsLosingScript) {
  const engine::Value game = PlayScript(GetParam(), "lose");
  // Here the default is false, so a state without the field fails too.
  EXPECT_TRUE(game.value("lost", false));
  EXPECT_NE(game.value("phase", ""), "won");
}

std::variant<levelc::LevelSource, levelc::LevelError> ParseLevel(const std::string& key) {
  return levelc::LevelParser::Parse(ReadFile(LevelsFolder() + "/" + key + ".level"), key);
}

levelc::LevelSource ParsedLevel(const std::string& key) {
  const auto parsed = levelc::LevelParser::Parse(ReadFile(LevelsFolder() + "/" + key + ".level"), key);
  EXPECT_TRUE(std::holds_alternative<levelc::LevelSource>(parsed));
  return std::holds_alternative<levelc::LevelSource>(parsed) ? std::get<levelc::LevelSource>(parsed)
                                                             : levelc::LevelSource{};
}

solver::SolveResult SolveForItsTasks(const levelc::LevelSource& level) {
  solver::SolveOptions options;
  options.cases = solver::LevelSolver::CasesAskedFor(level);
  return solver::LevelSolver::Solve(level, options);
}

// The winning script is a shortest win (taking the briefcases its task asks for), and the level
// asks for 5 to 20 moves.
TEST_P(ShippedLevel, WinningScriptIsAShortestSolution) {
  const solver::SolveResult shortest = SolveForItsTasks(ParsedLevel(GetParam()));
  ASSERT_TRUE(shortest.won) << shortest.reason;
  EXPECT_GE(shortest.moves.size(), 5u);
  EXPECT_LE(shortest.moves.size(), 20u);
  EXPECT_EQ(ScriptMoves(GetParam()).size(), shortest.moves.size());
}

// A script's swipes played through the solver's model: the outcome of each and the state it leaves.
struct ModelPlay {
  std::vector<solver::Outcome> outcomes;
  std::vector<solver::SearchState> states;
};

ModelPlay PlayThroughModel(const std::string& key, const std::string& kind) {
  ModelPlay play;
  const auto built = solver::SolverLevel::From(ParsedLevel(key));
  if (!std::holds_alternative<solver::SolverLevel>(built)) return play;
  const solver::TurnModel model(std::get<solver::SolverLevel>(built));
  static const std::vector<std::string> kSwipes = {"Up", "Right", "Down", "Left"};
  const std::vector<std::string> swipes = ScriptMoves(key, kind);
  const std::vector<PanelEnd> panels = PanelEndsOf(key, kind);
  solver::SearchState state = model.Start();
  std::vector<solver::Successor> next;
  for (size_t i = 0; i < swipes.size(); ++i) {
    const auto swipe = std::find(kSwipes.begin(), kSwipes.end(), swipes[i]) - kSwipes.begin();
    // A timer makes any swipe a wait; an area's inversion turns the step round.
    const int played = solver::TurnModel::ActionOfSwipe(state, static_cast<int>(swipe));
    solver::LossCause cause;
    const solver::Outcome outcome = model.Play(state, played, next, cause);
    play.outcomes.push_back(outcome);
    if (outcome != solver::Outcome::Going && outcome != solver::Outcome::Won) break;
    // The script ends the panels that opened as it says: the button it fires, the lock's minigame
    // won by its call or lost by its press, the terminal solved by its call or left to run out.
    const PanelEnd panel = panels.at(i);
    const auto taken = std::find_if(next.begin(), next.end(), [&panel](const solver::Successor& successor) {
      const solver::Move& move = successor.move;
      return move.target == panel.target && (move.lock < 0 || move.lockOpened != panel.lockFailed) &&
             (move.terminal < 0 || (move.terminal == 1) == panel.terminalSolved);
    });
    if (taken == next.end()) {
      play.outcomes.back() = solver::Outcome::Stuck;
      break;
    }
    state = taken->state;
    play.states.push_back(state);
  }
  return play;
}

// The solver's model, given each script's swipes, ends the level as the game does: the winning
// script wins with its last move, the losing one loses with its last.
TEST_P(ShippedLevel, TheSolversModelEndsEachScriptAsTheGameDoes) {
  for (const auto& [kind, end] :
       {std::pair{"win", solver::Outcome::Won}, std::pair{"lose", solver::Outcome::Lost}}) {
    SCOPED_TRACE(kind);
    const size_t swipes = ScriptMoves(GetParam(), kind).size();
    ASSERT_GT(swipes, 0u);
    const ModelPlay play = PlayThroughModel(GetParam(), kind);
    ASSERT_EQ(play.outcomes.size(), swipes) << "the model ended the level early";
    for (size_t i = 0; i + 1 < swipes; ++i)
      EXPECT_EQ(play.outcomes[i], solver::Outcome::Going) << "after swipe " << i + 1;
    EXPECT_EQ(play.outcomes.back(), end) << "after the last swipe";
  }
}

// The solver's own moves, swiped into the real game, win it in as many moves: its rules are the
// game's along the whole way.
TEST_P(ShippedLevel, TheGameWinsWithTheSolversMoves) {
  const solver::SolveResult shortest = SolveForItsTasks(ParsedLevel(GetParam()));
  ASSERT_TRUE(shortest.won) << shortest.reason;
  const auto built = solver::SolverLevel::From(ParsedLevel(GetParam()));
  ASSERT_TRUE(std::holds_alternative<solver::SolverLevel>(built));
  const engine::Value script =
      solver::SolutionScript::Of(GetParam(), shortest.moves, &std::get<solver::SolverLevel>(built));
  const testsupport::TempFolder folder("solution");
  const std::string path = (folder.Path() / "solution.json").string();
  std::ofstream(path) << script.dump();
  const engine::Value written =
      engine::Value::parse(ReadFile(LevelsFolder() + "/" + GetParam() + ".win.json"), nullptr, false);
  const simtest::SimRun run = written == script ? ScriptRun(GetParam(), "win") : simtest::RunSim("script " + path);
  ASSERT_EQ(run.exitCode, 0) << run.out.substr(0, 2000);
  const engine::Value game = simtest::FinalState(run.out)["game"];
  EXPECT_EQ(game.value("phase", ""), "won");
  EXPECT_FALSE(game.value("lost", true));
  // A swipe that outlives a timer's wait is played as a step too, toward no link: refused, logged
  // and counted, and nothing on the board moves.
  EXPECT_EQ(game["counters"]["moveCounts"], shortest.moves.size() + Occurrences(run.out, "MOVER Error"));
  if (const int cases = solver::LevelSolver::CasesAskedFor(ParsedLevel(GetParam())); cases >= 0) {
    EXPECT_EQ(game["counters"]["statsIsCase"], cases);
  }
}

// Opening the second lock shuts the first lock's panel: no shipped level may depend on the order
// in which a player opens its two locks.
TEST_P(ShippedLevel, StaysWinnableWhicheverLockIsOpenedFirst) {
  const auto parsed = ParseLevel(GetParam());
  ASSERT_TRUE(std::holds_alternative<levelc::LevelSource>(parsed));
  const levelc::LevelSource& level = std::get<levelc::LevelSource>(parsed);
  solver::SolveOptions options;
  options.cases = solver::LevelSolver::CasesAskedFor(level);
  const std::optional<std::vector<solver::Move>> trap = solver::LevelSolver::LockOrderTrap(level, options);
  std::string moves;
  for (const solver::Move& move : trap.value_or(std::vector<solver::Move>{}))
    moves += solver::LevelSolver::MoveName(move) + " ";
  EXPECT_FALSE(trap.has_value()) << "these moves leave the first lock shut for good and no win: " << moves;
}

// The level as the build compiles it: its hint path and move budget filled from its proof.
levelc::LevelSource AidedLevel(const std::string& key) {
  levelc::LevelSource level = ParsedLevel(key);
  const std::optional<levelc::LevelError> error = solver::SolvedAids().Fill(level);
  EXPECT_FALSE(error.has_value()) << (error ? error->message : "");
  return level;
}

// The level's hint path is the agent's way along its winning script, a shortest win: the node it
// stands on after each move, where a timer's wait repeats the node, since the marker steps once
// per resolution.
TEST_P(ShippedLevel, HintPathIsTheWayOfItsShortestWin) {
  const levelc::LevelSource level = AidedLevel(GetParam());
  const auto built = solver::SolverLevel::From(level);
  ASSERT_TRUE(std::holds_alternative<solver::SolverLevel>(built));
  const ModelPlay play = PlayThroughModel(GetParam(), "win");
  ASSERT_FALSE(play.outcomes.empty());
  ASSERT_EQ(play.outcomes.back(), solver::Outcome::Won);
  std::vector<levelc::GridPoint> way;
  for (const solver::SearchState& state : play.states)
    way.push_back(std::get<solver::SolverLevel>(built).PointOf(state.agent));
  EXPECT_EQ(level.hint, way);
}

// Every level asks for a move budget, a little more than its shortest win, and its winning
// script stays within it: the task panel never shows a budget of nothing.
TEST_P(ShippedLevel, AsksForAMoveBudgetItsWinningScriptMeets) {
  const levelc::LevelSource level = AidedLevel(GetParam());
  const auto budget = std::find_if(level.tasks.begin(), level.tasks.end(),
                                   [](const levelc::TaskEntry& task) { return task.kind == "moves"; });
  ASSERT_NE(budget, level.tasks.end());
  const int shortest = static_cast<int>(ScriptMoves(GetParam()).size());
  EXPECT_GE(budget->goal, shortest);
  EXPECT_LE(budget->goal, shortest + 3) << "a budget far above the shortest win asks nothing";
}

// The marker's node names in the order a run logs them, with the agent's moves between them.
std::vector<std::string> MarkerAndMoves(const std::string& out) {
  static const std::string kMarker = "] Hint marker to ";
  std::vector<std::string> seen;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    const size_t stamp = line.find("] ");
    if (line.empty() || line[0] != '[' || stamp == std::string::npos) continue;
    const std::string text = line.substr(stamp + 2);
    if (line.find(kMarker) != std::string::npos)
      seen.push_back(line.substr(line.find(kMarker) + kMarker.size()));
    if (text == "Up" || text == "Down" || text == "Left" || text == "Right") seen.push_back("move");
    // A step refused toward no link moves nothing: the swipe that outlived a timer's wait.
    if (text.find("MOVER Error") != std::string::npos && !seen.empty() && seen.back() == "move") seen.pop_back();
  }
  return seen;
}

// The level's title, beside its number on the HUD, reads in both languages.
TEST_P(ShippedLevel, HasATitleInBothLanguages) {
  const levelc::LevelSource level = ParsedLevel(GetParam());
  ASSERT_FALSE(level.title.empty());
  static const engine::TranslationTable table =
      engine::TranslationTable::Parse(ReadFile(simtest::SourcePath("data/translations.csv")));
  for (const char* language : {"01", "02"}) {
    const auto text = table.Translate(level.title, language);
    EXPECT_TRUE(text.has_value() && !text->empty()) << level.title << " in " << language;
  }
}

// A hint bought with the hint button on a fresh store shows from the level's next start: the
// marker goes to the first node of the way at once and on to the next one after each move.
TEST_P(ShippedLevel, ABoughtHintWalksTheMarkerAlongItsPathFromTheNextStart) {
  const HintedWin& run = HintedWinOf(GetParam());
  ASSERT_EQ(run.buy.exitCode, 0) << run.buy.out.substr(0, 2000);
  EXPECT_EQ(run.purse, 0);
  EXPECT_EQ(run.bought, 1);
  EXPECT_EQ(run.used, 1);

  const simtest::SimRun& play = run.win;
  std::vector<std::string> expected;
  for (const levelc::GridPoint& node : AidedLevel(GetParam()).hint) {
    expected.push_back("Node_" + std::to_string(node.column) + "_" + std::to_string(node.row) + " (Node)");
    expected.push_back("move");
  }
  EXPECT_EQ(MarkerAndMoves(play.out), expected) << "the marker is one node ahead of the agent until the goal";
}

INSTANTIATE_TEST_SUITE_P(Data, ShippedLevel, testing::ValuesIn(ReplayedLevelKeys()),
                         [](const testing::TestParamInfo<std::string>& param) {
                           return "Level" + param.param;
                         });

}  // namespace

namespace {

// The board of a level as the plan draws it: its size, its nodes and its crates, whatever stands on it.
std::vector<int> LayoutOf(const levelc::LevelSource& level) {
  std::vector<int> layout = {level.columns, level.rows};
  for (int row = 0; row < level.rows; ++row) {
    for (int column = 0; column < level.columns; ++column) {
      const levelc::GridPoint at{column, row};
      int cell = level.NodeAt(at) != nullptr ? 1 : 0;
      if (level.IsBlocked(at, {column + 1, row})) cell |= 2;
      if (level.IsBlocked(at, {column, row + 1})) cell |= 4;
      layout.push_back(cell);
    }
  }
  return layout;
}

// Each level has a board of its own: no two share the same plan of nodes and crates.
TEST(LevelFolder, NoTwoLevelsShareALayout) {
  const std::vector<std::string> keys = LevelKeys();
  ASSERT_FALSE(keys.empty());
  std::vector<std::vector<int>> layouts;
  for (const std::string& key : keys) layouts.push_back(LayoutOf(ParsedLevel(key)));
  for (size_t first = 0; first < keys.size(); ++first) {
    for (size_t second = first + 1; second < keys.size(); ++second)
      EXPECT_NE(layouts[first], layouts[second]) << keys[first] << " and " << keys[second] << " share a board";
  }
}

// The middle of sorted lengths; the mean of the two middle ones for an even count.
double Median(std::vector<size_t> lengths) {
  std::sort(lengths.begin(), lengths.end());
  const size_t middle = lengths.size() / 2;
  if (lengths.size() % 2 == 1) return static_cast<double>(lengths[middle]);
  return (static_cast<double>(lengths[middle - 1]) + static_cast<double>(lengths[middle])) / 2;
}

// The chapters grow harder: the median shortest win of each chapter is at least the one before's.
TEST(LevelFolder, EachChaptersMedianLengthIsAtLeastThePreviousOnes) {
  std::map<char, std::vector<size_t>> lengths;
  for (const std::string& key : LevelKeys()) {
    const solver::SolveResult shortest = SolveForItsTasks(ParsedLevel(key));
    ASSERT_TRUE(shortest.won) << key << ": " << shortest.reason;
    lengths[key[0]].push_back(shortest.moves.size());
  }
  ASSERT_EQ(lengths.size(), 5u) << "five chapters";
  double previous = 0;
  for (const auto& [chapter, chapterLengths] : lengths) {
    const double median = Median(chapterLengths);
    EXPECT_GE(median, previous) << "chapter " << chapter;
    previous = median;
  }
}

// The median the chapters are held to, on the cases that tell it apart.
TEST(LevelFolder, MedianTakesTheMiddleOrTheMeanOfTheTwoMiddles) {
  const std::vector<std::pair<std::vector<size_t>, double>> cases = {
      {{9}, 9}, {{13, 5, 9}, 9}, {{5, 7, 13, 9}, 8}, {{7, 7, 20, 7}, 7}};
  for (const auto& [lengths, median] : cases) EXPECT_EQ(Median(lengths), median);
}

// Winning the first chapter's last level grants its bonus hint once over the game's life, and every
// win opens the level after it; a second program reads both from the store file.
TEST(ChapterOneWin, GrantsItsBonusHintOnceAndOpensTheNextChapter) {
  const testsupport::TempFolder folder("chapter-one");
  const std::string store = (folder.Path() / "chapter-one.sqlite").string();
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(run);
    const simtest::SimRun win = PlayScriptWith("1_5", "win", "--store " + store);
    EXPECT_EQ(simtest::FinalState(win.out)["game"].value("phase", ""), "won");
    const std::unique_ptr<engine::PreferenceStore> stored =
        engine::SqlitePreferenceStore::Open({.path = store, .warn = {}});
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GetInt(game::kBonusHintThree), 1);
    EXPECT_EQ(stored->GetInt(game::kHintPurse), 2) << "the first hint and the chapter's bonus, once";
    EXPECT_TRUE(game::IsMarkedOpen(*stored, "2_0"));
    EXPECT_EQ(stored->GetInt(game::kTotalLevelsCompleted), run);
  }
}

// The texts of the task panel and the hint button, in English and Russian.
TEST(LevelTexts, EveryKeyOfTheTaskPanelAndHintButtonHasBothLanguages) {
  const engine::TranslationTable table =
      engine::TranslationTable::Parse(ReadFile(simtest::SourcePath("data/translations.csv")));
  std::vector<std::string> keys;
  for (const char* name : {"TaskPanel", "HintButton"}) {
    const engine::Value scene =
        engine::Value::parse(ReadFile(simtest::SourcePath(std::string("data/templates/") + name + ".json")));
    for (const engine::Value& object : scene["objects"]) {
      for (const engine::Value& component : object.value("components", engine::Value::array())) {
        if (component["type"] == "LocalizedText")
          keys.push_back(component["fields"]["key"].get<std::string>());
      }
    }
  }
  EXPECT_GE(keys.size(), 8u) << "seven task labels and the hint button's";
  for (const std::string& key : keys) {
    for (const char* language : {"01", "02"}) {
      const auto text = table.Translate(key, language);
      EXPECT_TRUE(text.has_value() && !text->empty()) << key << " in " << language;
    }
  }
  EXPECT_NE(table.Translate("hud.hint", "01").value_or("").find("{remainHints}"), std::string::npos);
}

}  // namespace
