// The headless runner as a person uses it: the binary, its options, its output and exit codes.
#include <gtest/gtest.h>

#include <string>

#include "tests/apps/sim/SimProcess.h"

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

}  // namespace
