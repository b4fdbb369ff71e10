// Plays recorded in the game's window and on its web page (tests/fixtures/sim/replays), replayed by
// the runner with the shipped levels to the state hash each recording host logged when it saved.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/apps/sim/SimProcess.h"
#include "tests/support/TempFolder.h"

namespace {

using simtest::FinalState;
using simtest::SimRun;

engine::Value ReadJson(const std::string& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return engine::Value::parse(text.str(), nullptr, false);
}

std::string Replay(const std::string& name) {
  return simtest::SourcePath("tests/fixtures/sim/replays/" + name);
}

struct Recording {
  const char* file;
  const char* host;
};

// Both plays walk three nodes right from the first level's start: the same end state, the same hash.
TEST(RecordedReplayTest, EachHostsPlayReplaysToTheHashItSavedWith) {
  const Recording recordings[] = {{"desktop-1_0.json", "the desktop window"},
                                  {"web-1_0.json", "the web page"}};
  for (const Recording& recording : recordings) {
    SCOPED_TRACE(recording.host);
    const engine::Value file = ReadJson(Replay(recording.file));
    ASSERT_TRUE(file.contains("stateHash")) << recording.file;
    const std::string hash = file["stateHash"].get<std::string>();
    const SimRun run = simtest::RunSimWithin(120, "script " + Replay(recording.file));
    ASSERT_EQ(run.exitCode, 0) << run.out.substr(0, 2000);
    EXPECT_NE(run.out.find("state hash " + hash + ", the recording's"), std::string::npos)
        << run.out.substr(0, 2000);
    const engine::Value state = FinalState(run.out);
    ASSERT_FALSE(state.is_discarded());
    EXPECT_EQ(state["stateHash"], hash);
    EXPECT_EQ(state["game"]["agent"]["node"], engine::Value::array({6, 0}));
    EXPECT_EQ(state["game"]["phase"], "playing");
  }
}

// A recording that lost its last step, or whose frames are played half as long as they were (the
// first press then comes before the level is in play), ends elsewhere, and the runner says its
// hash is not the recording's.
TEST(RecordedReplayTest, ARecordingTamperedWithEndsOnAnotherHashWithAWarning) {
  const engine::Value desktop = ReadJson(Replay("desktop-1_0.json"));
  engine::Value lastStepLost = desktop;
  lastStepLost["inputs"].erase(lastStepLost["inputs"].size() - 1);
  lastStepLost["inputs"].erase(lastStepLost["inputs"].size() - 1);  // the third Right's press and release
  engine::Value halfFrames = desktop;
  for (auto& run : halfFrames["steps"]) run[0] = run[0].get<double>() / 2;
  testsupport::TempFolder folder("tampered-replay");
  for (const auto& [name, play] :
       {std::pair{"last-step-lost", lastStepLost}, std::pair{"half-frames", halfFrames}}) {
    SCOPED_TRACE(name);
    const std::string path = (folder.Path() / (std::string(name) + ".json")).string();
    std::ofstream(path) << play.dump();
    const SimRun run = simtest::RunSimWithin(120, "script " + path);
    ASSERT_EQ(run.exitCode, 0) << run.out.substr(0, 2000);
    EXPECT_NE(run.out.find("warning: state hash "), std::string::npos);
    EXPECT_NE(run.out.find("not the recording's " + desktop["stateHash"].get<std::string>()),
              std::string::npos);
  }
}

}  // namespace
