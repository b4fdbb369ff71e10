// The headless runner as a person uses it: the binary, its options, its output and exit codes.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Value.h"

namespace {

struct SimRun {
  std::string out;
  int exitCode = -1;
};

SimRun Sim(const std::string& arguments) {
  const std::string binary = std::string(std::getenv("SIDESTEP_BINARY_DIR")) + "/apps/sim/sidestep-sim";
  const std::string fixtures = std::string(std::getenv("SIDESTEP_SOURCE_DIR")) + "/tests/fixtures/sim";
  const std::string command = binary + " " + arguments + " --data " + fixtures + " 2>&1";
  SimRun run;
  FILE* pipe = popen(command.c_str(), "r");
  std::array<char, 4096> buffer{};
  size_t read = 0;
  while ((read = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.out.append(buffer.data(), read);
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::string Fixture(const std::string& name) {
  return std::string(std::getenv("SIDESTEP_SOURCE_DIR")) + "/tests/fixtures/sim/" + name;
}

// The final JSON document is everything from the first line that opens it.
engine::Value FinalState(const std::string& out) {
  const size_t start = out.find("\n{");
  return engine::Value::parse(start == std::string::npos ? out : out.substr(start), nullptr, false);
}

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
  EXPECT_EQ(first.out, second.out);
  const engine::Value state = FinalState(first.out);
  ASSERT_FALSE(state.is_discarded()) << first.out;
  EXPECT_EQ(state["frame"], 30);
  EXPECT_EQ(LabelText(state), "called");
}

TEST(SimRunnerTest, AnInputLandsInTheFirstFrameThatStartsAtOrAfterItsTime) {
  // Frames start at 0, 1/60, 2/60, 3/60 = 0.05: the input at 0.05 lands in frame 4.
  EXPECT_EQ(LabelText(FinalState(Sim("run Echo --frames 3 --direction 0.05:Down").out)), "");
  EXPECT_EQ(LabelText(FinalState(Sim("run Echo --frames 4 --direction 0.05:Down").out)), "Down");
  // A key goes through the input queue and the keyboard directions, as a keyboard's would.
  EXPECT_EQ(LabelText(FinalState(Sim("run Echo --frames 4 --key 0.05:Left").out)), "Left");
}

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
}

}  // namespace
