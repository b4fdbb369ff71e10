// The headless runner as a person uses it: the binary, its options, its output and exit codes.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/apps/sim/SimProcess.h"
#include "tests/support/TempFolder.h"

namespace {

using simtest::FinalState;
using simtest::SimRun;

// The data folder goes after the caller's arguments, so these must begin with the subcommand and
// must not pass --data themselves.
SimRun Sim(const std::string& arguments) {
  return simtest::RunSim(arguments + " --data " + simtest::SourcePath("tests/fixtures/sim"));
}

std::string Fixture(const std::string& name) { return simtest::SourcePath("tests/fixtures/sim/" + name); }

std::string LabelText(const engine::Value& state) {
  for (const auto& object : state["objects"]) {
    if (object["name"] == "Label") return object["components"][0]["fields"]["text"].get<std::string>();
  }
  return "<none>";
}

TEST(SimRunnerTest, TheSameScriptAndSeedGiveByteIdenticalOutput) {
  const SimRun first = Sim("script " + Fixture("echo-script.json"));
  const SimRun second = Sim("script " + Fixture("echo-script.json"));
  ASSERT_EQ(first.exitCode, 0) << first.out;
  // Standard error is joined into out, so warnings and messages must repeat exactly too.
  EXPECT_EQ(first.out, second.out);
  const engine::Value state = FinalState(first.out);
  // FinalState parses without throwing and hands back a discarded value on bad JSON, so this check
  // has to come before the lookups.
  ASSERT_FALSE(state.is_discarded()) << first.out;
  EXPECT_EQ(state["frame"], 30);
  EXPECT_EQ(LabelText(state), "called");
}

// Two runs one frame apart pin the boundary from both sides: the third frame starts at about
// 0.033, too early for 0.05.
TEST(SimRunnerTest, AnInputLandsInTheFirstFrameThatStartsAtOrAfterItsTime) {
  // Frames start at 0, 1/60, 2/60, 3/60 = 0.05: the input at 0.05 lands in frame 4.
  EXPECT_EQ(LabelText(FinalState(Sim("run Echo --frames 3 --direction 0.05:Down").out)), "");
  EXPECT_EQ(LabelText(FinalState(Sim("run Echo --frames 4 --direction 0.05:Down").out)), "Down");
  // A key goes through the input queue and the keyboard directions, as a keyboard's would.
  EXPECT_EQ(LabelText(FinalState(Sim("run Echo --frames 4 --key 0.05:Left").out)), "Left");
}

// Exit code 1 means the scene could not be loaded, 2 that the command line was refused.
TEST(SimRunnerTest, AFailedLoadOrABadOptionExitsNonZeroWithAMessage) {
  const SimRun missing = Sim("run Nowhere --frames 1");
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_NE(missing.out.find("did not load"), std::string::npos);
  const SimRun escaping = Sim("run ../Echo --frames 1");
  EXPECT_EQ(escaping.exitCode, 1);
  const SimRun unknown = Sim("run Echo --wobble 3");
  EXPECT_EQ(unknown.exitCode, 2);
  EXPECT_NE(unknown.out.find("unknown option --wobble"), std::string::npos);
  const SimRun badTime = Sim("run Echo --direction soon:Up");
  EXPECT_EQ(badTime.exitCode, 2);
  const SimRun badSnapshot = Sim("run Echo --snapshot later");
  EXPECT_EQ(badSnapshot.exitCode, 2);
  EXPECT_NE(badSnapshot.out.find("--snapshot takes a number of seconds"), std::string::npos);
}

// Each run the runner refuses ends at once with exit code 2 and its reason on the first line. The
// player's own store is pointed at a test folder, so a run that did take an empty --store for it
// writes there, where the test sees it, and never into a real player's files.
TEST(SimRunnerTest, AnEndlessOrAbsurdRunOrAnEmptyStoreIsRefusedAtOnce) {
  testsupport::TempFolder folder("sim-refusals");
  const std::filesystem::path dataHome = folder.Path() / "data-home";
  std::filesystem::create_directories(dataHome);
  setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
  const auto scenario = [&](const std::string& name, const std::string& json) {
    const std::filesystem::path path = folder.Path() / (name + ".json");
    std::ofstream(path) << json;
    return path.string();
  };
  const std::string seconds = "from 0 to 86400";
  struct Case {
    std::string arguments;
    std::string firstLine;
  };
  const std::string bigSeconds = scenario("big-seconds", R"({"scene": "Echo", "seconds": 1e300})");
  const std::string endless = scenario("endless", R"({"scene": "Echo", "seconds": 1e999})");
  const std::string manyFrames = scenario("many-frames", R"({"scene": "Echo", "frames": 18446744073709551615})");
  const std::string emptyStore = scenario("empty-store", R"({"scene": "Echo", "store": ""})");
  const std::string lateInput =
      scenario("late-input", R"({"scene": "Echo", "inputs": [{"at": 1e300, "direction": "Up"}]})");
  const std::string lateSnapshot = scenario("late-snapshot", R"({"scene": "Echo", "snapshots": [1e300]})");
  const std::vector<Case> cases = {
      {"run Echo --seconds inf", "--seconds takes a number of seconds " + seconds + ", not inf"},
      {"run Echo --seconds 1e300", "--seconds takes a number of seconds " + seconds + ", not 1e300"},
      {"run Echo --seconds nan", "--seconds takes a number of seconds " + seconds + ", not nan"},
      {"run Echo --seconds -1", "--seconds takes a number of seconds " + seconds + ", not -1"},
      {"run Echo --seconds 86401", "--seconds takes a number of seconds " + seconds + ", not 86401"},
      {"run Echo --frames 5184001", "--frames takes a whole number from 0 to 5184000, not 5184001"},
      {"run Echo --frames 99999999999999999999", "--frames takes a whole number from 0 to 5184000, not "
                                                 "99999999999999999999"},
      {"run Echo --direction inf:Up", "--direction takes TIME:VALUE, TIME in seconds " + seconds + ", not inf:Up"},
      {"run Echo --snapshot 1e300", "--snapshot takes a number of seconds " + seconds + ", not 1e300"},
      {"run Echo --store ''", "--store takes \"memory\" or a file path, not an empty text"},
      {"script " + bigSeconds, bigSeconds + ": \"seconds\" is a number of seconds " + seconds},
      {"script " + endless, endless + ": number overflow parsing '1e999'"},
      {"script " + manyFrames, manyFrames + ": \"frames\" is a whole number from 0 to 5184000"},
      {"script " + emptyStore, emptyStore + ": \"store\" is \"memory\" or a file path, not an empty text"},
      {"script " + lateInput, lateInput + ": inputs[0]: needs \"at\": seconds " + seconds},
      {"script " + lateSnapshot, lateSnapshot + ": \"snapshots\" is a list of seconds " + seconds},
      {"script " + Fixture("echo-script.json") + " --seconds inf",
       "--seconds takes a number of seconds " + seconds + ", not inf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const SimRun run = simtest::RunSimWithin(20, c.arguments + " --data " + simtest::SourcePath("tests/fixtures/sim"));
    EXPECT_EQ(run.exitCode, 2) << run.out;
    EXPECT_EQ(run.out.substr(0, run.out.find('\n')), "sidestep-sim: " + c.firstLine);
  }
  EXPECT_TRUE(std::filesystem::is_empty(dataHome)) << "a refused run wrote a store of its own";
  unsetenv("XDG_DATA_HOME");
}

// A scene of one chain of parents, `levels` deep, in a data folder of its own.
std::string WriteChainScene(const testsupport::TempFolder& folder, int levels) {
  std::filesystem::create_directories(folder.Path() / "scenes");
  std::string objects = R"({"id": 1, "name": "Link"})";
  for (int id = 2; id <= levels; ++id) {
    objects += R"(, {"id": )" + std::to_string(id) + R"(, "name": "Link", "parent": )" + std::to_string(id - 1) + "}";
  }
  const std::string name = "Chain" + std::to_string(levels);
  std::ofstream(folder.Path() / "scenes" / (name + ".json")) << R"({"objects": [)" << objects << "]}";
  return name;
}

// The final dump lists the objects flat, each naming its parent's index, so a deep tree's dump
// grows with its objects, not with the square of its depth as nested, indented children did.
TEST(SimRunnerTest, TheFinalDumpOfADeepTreeGrowsWithItsObjectsOnly) {
  testsupport::TempFolder folder("sim-chain");
  std::size_t sizes[2] = {};
  for (int levels : {128, 256}) {
    const SimRun run =
        simtest::RunSim("run " + WriteChainScene(folder, levels) + " --frames 1 --data " + folder.Path().string());
    ASSERT_EQ(run.exitCode, 0) << run.out.substr(0, 500);
    const engine::Value state = FinalState(run.out);
    ASSERT_EQ(state["objects"].size(), static_cast<std::size_t>(levels));
    for (int i = 0; i < levels; ++i) {
      EXPECT_EQ(state["objects"][i]["parent"], i == 0 ? engine::Value() : engine::Value(i - 1)) << i;
    }
    sizes[levels == 256 ? 1 : 0] = run.out.size();
  }
  EXPECT_LT(static_cast<double>(sizes[1]), 2.2 * static_cast<double>(sizes[0]))
      << "twice the depth, about twice the dump: " << sizes[0] << " then " << sizes[1] << " bytes";
}

}  // namespace
