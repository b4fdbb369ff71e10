// Each enemy's scene played by a scenario script: the runner's whole output, log and final state,
// must match the reviewed golden file beside the script. SIDESTEP_UPDATE_GOLDEN=1 writes the
// goldens afresh instead (see tests/fixtures/sim/README.md).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/apps/sim/SimProcess.h"

namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// Empty when the texts match; otherwise the number of the first line that differs with both sides.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
  const std::vector<std::string> want = Lines(expected);
  const std::vector<std::string> got = Lines(actual);
  for (size_t i = 0; i < want.size() || i < got.size(); ++i) {
    const std::string* wanted = i < want.size() ? &want[i] : nullptr;
    const std::string* had = i < got.size() ? &got[i] : nullptr;
    if (wanted && had && *wanted == *had) continue;
    return "line " + std::to_string(i + 1) + ":\n  golden: " + (wanted ? *wanted : "<end of file>") +
           "\n  output: " + (had ? *had : "<end of output>");
  }
  return expected == actual ? "" : "the texts differ in their line ends";
}

bool UpdateGoldens() {
  const char* update = std::getenv("SIDESTEP_UPDATE_GOLDEN");
  return update != nullptr && std::string(update) == "1";
}

TEST(GoldenScriptTest, EveryEnemyScriptPrintsItsGoldenLogAndState) {
  // The standing guard catches the agent; the patrol, the spinner and the camera's doors are got
  // past to the goal; the interceptor follows the agent's trail; the marksman shoots it.
  const char* scripts[] = {"guard-post",        "patrol-route", "spinner-cross",
                           "interceptor-field", "sniper-line",  "camera-doors"};
  for (const char* name : scripts) {
    SCOPED_TRACE(name);
    const std::string script = simtest::SourcePath("tests/fixtures/sim/" + std::string(name) + ".json");
    const simtest::SimRun run =
        simtest::RunSim("script " + script + " --data " + simtest::SourcePath("tests/fixtures"));
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const std::string goldenPath =
        simtest::SourcePath("tests/fixtures/sim/golden/" + std::string(name) + ".txt");
    if (UpdateGoldens()) {
      std::ofstream(goldenPath, std::ios::binary) << run.out;
      continue;
    }
    std::ifstream file(goldenPath, std::ios::binary);
    ASSERT_TRUE(file) << "no golden at " << goldenPath << ": run with SIDESTEP_UPDATE_GOLDEN=1 and review it";
    std::stringstream golden;
    golden << file.rdbuf();
    const std::string difference = FirstDifference(golden.str(), run.out);
    EXPECT_TRUE(difference.empty()) << goldenPath << " differs at " << difference;
  }
}

}  // namespace
