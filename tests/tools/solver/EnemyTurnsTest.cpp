// The solver's model against the real game, turn by turn: small levels are compiled, a list of the
// agent's moves (a table's, or a seeded random walk's) is played through the headless runner, and
// after every move each enemy's node, facing, life and watched nodes, every door, whether the agent holds a
// lockpick, whether the cameras are broken and the controls inverted, and the level's end must be
// what the model says.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Value.h"
#include "tests/apps/sim/SimProcess.h"
#include "tests/support/TempFolder.h"
#include "tools/solver/SolutionScript.h"
#include "tools/levelc/LevelCompiler.h"
#include "tools/levelc/LevelParser.h"
#include "tools/solver/LevelSolver.h"
#include "tools/solver/SolverLevel.h"
#include "tools/solver/TurnModel.h"
#include "tests/support/LevelSample.h"

namespace {

using solver::Outcome;
using solver::SearchState;

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::filesystem::path FixturePath(const std::string& name) {
  return simtest::SourcePath("tests/tools/solver/levels/" + name + ".level");
}

// A fixture of this folder, or else a shipped level, which the runner finds compiled.
bool IsFixture(const std::string& name) { return std::filesystem::exists(FixturePath(name)); }

std::filesystem::path LevelPath(const std::string& name) {
  if (IsFixture(name)) return FixturePath(name);
  return simtest::SourcePath("data/levels/" + name + ".level");
}

// What one move leaves: the level's end, or every enemy and door as the runner prints them.
struct Expected {
  Outcome outcome = Outcome::Going;
  engine::Value enemies = engine::Value::array();
  engine::Value doorsClosed = engine::Value::array();
  bool holdsLockpick = false;
  bool camerasBroken = false;
  bool inverted = false;
};

const char* FacingName(int facing) {
  static const char* const kNames[] = {"Up", "Right", "Down", "Left"};
  return facing >= 0 && facing < 4 ? kNames[facing] : "askew";
}

engine::Value PointValue(const solver::SolverLevel& level, int node) {
  const levelc::GridPoint at = level.PointOf(node);
  return engine::Value::array({at.column * 2, at.row * 2});
}

engine::Value EnemiesOf(const solver::TurnModel& model, const SearchState& state) {
  engine::Value enemies = engine::Value::array();
  for (size_t i = 0; i < state.enemyCount; ++i) {
    const solver::EnemyState& enemy = state.enemies[i];
    engine::Value value{{"node", PointValue(model.Level(), enemy.node)},
                        {"alive", enemy.Has(solver::EnemyState::kAlive)}};
    // A guard taken down keeps whatever way it fell facing, and watches nothing.
    if (enemy.Has(solver::EnemyState::kAlive)) {
      value["facing"] = FacingName(enemy.facing);
      engine::Value watched = engine::Value::array();
      for (const int node : model.Watched(state, static_cast<int>(i)))
        watched.push_back(PointValue(model.Level(), node));
      value["watched"] = watched;
    }
    enemies.push_back(value);
  }
  return enemies;
}

engine::Value ReadEnemies(const engine::Value& snapshot) {
  engine::Value enemies = engine::Value::array();
  for (const engine::Value& enemy : snapshot["enemies"]) {
    engine::Value value{{"node", enemy["node"]}, {"alive", enemy["alive"]}};
    if (enemy["alive"].get<bool>()) {
      value["facing"] = enemy["facing"];
      value["watched"] = enemy["watched"];
    }
    enemies.push_back(value);
  }
  return enemies;
}

engine::Value DoorsClosedOf(const solver::SolverLevel& level, const SearchState& state) {
  engine::Value closed = engine::Value::array();
  for (size_t door = 0; door < level.Doors().size(); ++door)
    closed.push_back((state.closedDoors & (1u << door)) != 0);
  return closed;
}

engine::Value ReadDoorsClosed(const engine::Value& snapshot) {
  engine::Value closed = engine::Value::array();
  for (const engine::Value& door : snapshot["doors"]) closed.push_back(door["closed"]);
  return closed;
}

// A move as the table writes it: "Up", "Wait", "Left+lock" or "Left+fail" (the lock's minigame won
// or lost; the lock's number comes from the model), "Right+shot1" (the sniper panel's first button),
// "Right+solved" or "Right+failed" (the terminal's puzzle). The way is the agent's step on the
// board: where the controls are inverted, the script swipes the other way.
solver::Move ParseMove(const std::string& text) {
  static const char* const kActions[] = {"Up", "Right", "Down", "Left", "Wait"};
  const std::string action = text.substr(0, text.find('+'));
  solver::Move move;
  for (int i = 0; i < solver::kActions; ++i) {
    if (action == kActions[i]) move.action = static_cast<std::uint8_t>(i);
  }
  const std::string branch = text.find('+') == std::string::npos ? "" : text.substr(text.find('+') + 1);
  if (branch == "lock" || branch == "fail") move.lock = 0;
  move.lockOpened = branch == "lock";
  if (branch.rfind("shot", 0) == 0) move.target = static_cast<std::int8_t>(std::stoi(branch.substr(4)) - 1);
  if (branch == "solved" || branch == "failed") move.terminal = branch == "solved" ? 1 : 0;
  return move;
}

// The model's moves, each with the panel branch asked for (a wanted move's lock number only says
// that a lock panel opens), and what each leaves.
std::vector<solver::Move> PlayModel(const solver::SolverLevel& level, const std::vector<solver::Move>& table,
                                    std::vector<Expected>& expected) {
  const solver::TurnModel model(level);
  SearchState state = model.Start();
  std::vector<solver::Move> moves;
  std::vector<solver::Successor> next;
  for (const solver::Move& wanted : table) {
    const std::string text = solver::LevelSolver::MoveName(wanted);
    solver::LossCause cause;
    const Outcome outcome = model.Play(state, wanted.action, next, cause);
    EXPECT_NE(outcome, Outcome::Refused) << "the table's move " << text << " is refused";
    if (outcome == Outcome::Refused) return moves;
    const solver::Successor* chosen = nullptr;
    for (const solver::Successor& successor : next) {
      const bool lockMatches = (successor.move.lock >= 0) == (wanted.lock >= 0) &&
                               (wanted.lock < 0 || successor.move.lockOpened == wanted.lockOpened);
      if (lockMatches && successor.move.target == wanted.target && successor.move.terminal == wanted.terminal)
        chosen = &successor;
    }
    if (outcome == Outcome::Lost) {
      moves.push_back(wanted);
      expected.push_back({outcome, {}, {}, false, false, false});
      return moves;
    }
    EXPECT_NE(chosen, nullptr) << "no branch of " << text << " is what the table asks";
    if (chosen == nullptr) return moves;
    state = chosen->state;
    moves.push_back(chosen->move);
    expected.push_back({outcome, EnemiesOf(model, state), DoorsClosedOf(level, state),
                        state.Has(SearchState::kHasPick), state.Has(SearchState::kCamerasBroken),
                        state.Has(SearchState::kInverted)});
    if (outcome == Outcome::Won) return moves;
  }
  return moves;
}

// A data folder with the game's own templates and animators and the fixture compiled as a scene.
void PrepareDataFolder(const std::filesystem::path& folder, const std::string& name) {
  for (const char* shared : {"templates", "animators"})
    std::filesystem::create_directory_symlink(simtest::SourcePath(std::string("data/") + shared),
                                              folder / shared);
  std::filesystem::create_directories(folder / "scenes");
  const levelc::CompileResult compiled =
      levelc::LevelCompiler::Compile(ReadFile(FixturePath(name)), name + ".level");
  ASSERT_EQ(compiled.error, "");
  std::ofstream(folder / "scenes" / (name + ".json")) << compiled.scene;
}

std::vector<engine::Value> Snapshots(const std::string& out) {
  std::vector<engine::Value> states;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    const size_t at = line.find("] state {");
    if (at != std::string::npos) states.push_back(engine::Value::parse(line.substr(at + 8), nullptr, false));
  }
  return states;
}

// The model's moves played through the game; after each, the game's state must be the model's.
void ExpectTheGamePlaysAsTheModel(const std::string& name, const std::vector<solver::Move>& wanted) {
  const auto parsed = levelc::LevelParser::Parse(ReadFile(LevelPath(name)), name);
  ASSERT_TRUE(std::holds_alternative<levelc::LevelSource>(parsed));
  const auto built = solver::SolverLevel::From(std::get<levelc::LevelSource>(parsed));
  ASSERT_TRUE(std::holds_alternative<solver::SolverLevel>(built));
  const solver::SolverLevel& level = std::get<solver::SolverLevel>(built);
  std::vector<Expected> expected;
  const std::vector<solver::Move> moves = PlayModel(level, wanted, expected);
  ASSERT_EQ(moves.size(), wanted.size()) << "the model ended the level before the last move";

  const testsupport::TempFolder folder("enemy-turns");
  std::string data;
  if (IsFixture(name)) {
    PrepareDataFolder(folder.Path(), name);
    data = " --data " + folder.Path().string();
  }
  const std::string scriptPath = (folder.Path() / "script.json").string();
  std::ofstream(scriptPath) << solver::SolutionScript::Of(name, moves, &level).dump();
  const simtest::SimRun run = simtest::RunSim("script " + scriptPath + data);
  ASSERT_EQ(run.exitCode, 0) << run.out.substr(0, 2000);
  const std::vector<engine::Value> snapshots = Snapshots(run.out);
  ASSERT_EQ(snapshots.size(), expected.size()) << run.out.substr(0, 2000);

  std::string played;
  for (const solver::Move& move : moves) played += solver::LevelSolver::MoveName(move) + " ";
  SCOPED_TRACE(name + ": " + played);
  for (size_t move = 0; move < expected.size(); ++move) {
    SCOPED_TRACE("after move " + std::to_string(move + 1) + " (" +
                 solver::LevelSolver::MoveName(moves[move]) + ")");
    const engine::Value& game = snapshots[move];
    EXPECT_EQ(game["lost"].get<bool>(), expected[move].outcome == Outcome::Lost);
    EXPECT_EQ(game["phase"] == "won", expected[move].outcome == Outcome::Won);
    if (expected[move].outcome == Outcome::Lost) continue;
    EXPECT_EQ(game["agent"]["moving"], false);
    EXPECT_EQ(ReadEnemies(game), expected[move].enemies);
    EXPECT_EQ(ReadDoorsClosed(game), expected[move].doorsClosed);
    EXPECT_EQ(game["lockpicks"].get<int>() > 0, expected[move].holdsLockpick);
    for (const engine::Value& camera : game["cameras"])
      EXPECT_EQ(camera["broken"], expected[move].camerasBroken);
    if (game.contains("area")) {
      EXPECT_EQ(game["area"]["inverted"], expected[move].inverted);
    }
  }
}

struct TurnCase {
  const char* level;
  std::vector<std::string> moves;
};

void PrintTo(const TurnCase& turnCase, std::ostream* out) { *out << turnCase.level; }

class EnemyTurns : public testing::TestWithParam<TurnCase> {};

TEST_P(EnemyTurns, TheModelMovesEveryEnemyAsTheGameDoes) {
  std::vector<solver::Move> wanted;
  for (const std::string& text : GetParam().moves) wanted.push_back(ParseMove(text));
  ExpectTheGamePlaysAsTheModel(GetParam().level, wanted);
}

// Moves the model allows, picked at random with a fixed seed: any step or wait, any way a panel
// can end, up to a loss, a win or the walk's length.
std::vector<solver::Move> RandomWalk(const std::string& name, unsigned seed, size_t length) {
  const auto parsed = levelc::LevelParser::Parse(ReadFile(LevelPath(name)), name);
  if (!std::holds_alternative<levelc::LevelSource>(parsed)) return {};
  const auto built = solver::SolverLevel::From(std::get<levelc::LevelSource>(parsed));
  if (!std::holds_alternative<solver::SolverLevel>(built)) return {};
  const solver::SolverLevel& level = std::get<solver::SolverLevel>(built);
  const solver::TurnModel model(level);
  std::mt19937 random(seed);
  SearchState state = model.Start();
  std::vector<solver::Move> walk;
  std::vector<solver::Successor> next;
  while (walk.size() < length) {
    std::vector<int> allowed;
    for (int action = 0; action < solver::kActions; ++action) {
      solver::LossCause cause;
      const Outcome outcome = model.Play(state, action, next, cause);
      if (outcome == Outcome::Refused || outcome == Outcome::Stuck) continue;
      allowed.push_back(action);
    }
    if (allowed.empty()) break;
    solver::LossCause cause;
    const int action = allowed[random() % allowed.size()];
    const Outcome outcome = model.Play(state, action, next, cause);
    if (outcome == Outcome::Lost) {
      walk.push_back(solver::TurnModel::MoveFrom(state, action));
      break;
    }
    const solver::Successor& chosen = next[random() % next.size()];
    walk.push_back(chosen.move);
    state = chosen.state;
    if (outcome == Outcome::Won) break;
  }
  return walk;
}

class RandomWalks : public testing::TestWithParam<const char*> {};

TEST_P(RandomWalks, TheGamePlaysEveryWalkAsTheModelDoes) {
  for (unsigned seed = 1; seed <= 3; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const std::vector<solver::Move> walk = RandomWalk(GetParam(), seed, 20);
    ASSERT_FALSE(walk.empty());
    ExpectTheGamePlaysAsTheModel(GetParam(), walk);
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, RandomWalks,
                         testing::ValuesIn(testsupport::LevelSample(std::vector<const char*>{
                             "walkers", "ring", "sweeps", "interceptor", "camera", "lock", "lockfail",
                             "marksman", "rifle", "cutline", "sweeps2", "doorwalk", "terminal", "areas",
                             "1_0", "1_1", "1_2", "1_3", "1_4", "1_5",
                             // later chapters' last levels, where their mechanics meet, and the
                             // shipped terminal and inverting areas
                             "3_6", "4_9", "5_7", "4_6", "5_1"})));

const TurnCase kTurnCases[] = {
    // The walker turns back at the end of its row; the spinner is taken from behind; the guard stands.
    {"walkers", {"Right", "Right", "Right", "Right", "Up", "Up", "Left", "Left"}},
    // The loop walkers turn into each branch on their side while the agent waits out of sight.
    {"ring", {"Right", "Left", "Right", "Left", "Right", "Left", "Right", "Left", "Right", "Left"}},
    // The new spinners sweep their headings until the full-circle one catches the agent behind it.
    {"sweeps", {"Right", "Right", "Left", "Right", "Right", "Left", "Right"}},
    // Spotted two nodes ahead, the interceptor follows the agent's trail, turning where it turned.
    {"interceptor", {"Up", "Up", "Right", "Left", "Down", "Down", "Right", "Right", "Right", "Up"}},
    // The key opens both doors; the camera's catch shuts them; the key opens them again; the spinner
    // is taken on the way to the goal.
    {"camera",
     {"Right", "Right", "Left", "Left", "Up", "Down", "Right", "Left", "Right", "Right", "Up", "Up", "Left",
      "Left"}},
    // The timer spends a move waiting while the spinner turns; the lockpick opens the lock's panel.
    {"lock", {"Left", "Wait", "Left", "Right", "Right", "Right", "Up", "Left", "Left+lock", "Left"}},
    // A lost minigame breaks the lockpick and leaves the door shut; the next pick opens it.
    {"lockfail", {"Up", "Right", "Left+fail", "Right", "Left+lock", "Left"}},
    // The guard on the marksman's line takes the shot for the agent until the agent steps onto it.
    {"marksman", {"Right", "Right", "Right", "Down", "Left", "Left"}},
    // The rifle takes the guard down, and the line is open to the agent.
    {"rifle", {"Right", "Right+shot1", "Right", "Down"}},
    // Solved, the terminal breaks the camera: the agent stands on both its nodes and no door shuts.
    {"terminal",
     {"Right+solved", "Left", "Up", "Down", "Right", "Right", "Up", "Down", "Up", "Up", "Left", "Left"}},
    // Failed, the terminal leaves the camera watching, and its catch shuts the key's doors.
    {"terminal", {"Right+failed", "Right", "Up", "Down", "Up", "Down", "Left", "Left", "Up"}},
    // The rifle's new node sets the controls the right way round; once it is taken, the upper area
    // inverts them, and the bottom row sets them back.
    {"areas", {"Up+shot1", "Down", "Up", "Up", "Down", "Down", "Right", "Right", "Right", "Up"}},
};

INSTANTIATE_TEST_SUITE_P(Fixtures, EnemyTurns, testing::ValuesIn(kTurnCases),
                         [](const testing::TestParamInfo<TurnCase>& param) {
                           return std::string(param.param.level) + std::to_string(param.index);
                         });

}  // namespace
