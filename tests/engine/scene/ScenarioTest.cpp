// The scenario file of a recorded play: written and read back to the same run, and a bad entry
// refused with a line naming it.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/scene/Scenario.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::FrameInput;
using engine::Input;
using engine::Scenario;

// Fills only the frame and the kind and leaves the rest of the event at its defaults, so each
// caller sets just the members its kind uses. The round trip compares the same members for every
// kind, so a value that strays into an unused one shows up too.
FrameInput Recorded(uint64_t frame, Input::Event::Kind kind) {
  FrameInput input;
  input.frame = frame;
  input.event.kind = kind;
  return input;
}

// One event of every kind, with values a float keeps only to its last bit.
Scenario RecordedPlay() {
  Scenario play;
  play.scene = "1_2";
  play.seed = 987654321;
  play.screen = engine::ScenarioScreen{1170, 2532, 3};
  play.clock = engine::World::Clock{12.345678901234567, 13.5, 0.5f, 0.013333333333333};
  // The words are full 64-bit numbers: 18446744073709551615 is 2^64 - 1, which a double would
  // round, so the text has to carry it as a whole number. A single zero word is fine; four zeros
  // together are refused, as a case further down shows.
  play.random = engine::Random::State{1, 0, 18446744073709551615ull, 42};
  play.preferences = {{"CONTROLS", "Swipe"}, {"SUPERSPEED", 1}, {"FOV", 0.75}};
  // Two equal neighbours, then 0.0171234, 1/60 again and 0.3: five frames in runs of 2, 1, 1 and
  // 1, so a merged run and a duration that comes back later both go through the file.
  play.frameSeconds = {1 / 60.0f, 1 / 60.0f, 0.0171234f, 1 / 60.0f, 0.3f};
  play.stateHash = "0123456789abcdef";
  FrameInput key = Recorded(2, Input::Event::Kind::Key);
  key.event.code = static_cast<int>(engine::Key::Up);
  key.event.down = true;
  // Copies the press so that its code and down state carry over; only the frame and the repeat
  // mark differ.
  FrameInput repeat = key;
  repeat.frame = 3;
  repeat.event.repeat = true;
  FrameInput release = Recorded(4, Input::Event::Kind::Key);
  release.event.code = static_cast<int>(engine::Key::Up);
  FrameInput pointer = Recorded(2, Input::Event::Kind::Pointer);
  pointer.event.position = {270.33333f, 479.1f};
  pointer.event.down = true;
  FrameInput touch = Recorded(3, Input::Event::Kind::Touch);
  touch.event.code = 7;
  touch.event.phase = engine::TouchPhase::Moved;
  touch.event.position = {0.1f, 2531.9f};
  FrameInput axis = Recorded(4, Input::Event::Kind::GamepadAxis);
  axis.event.code = static_cast<int>(engine::GamepadAxis::LeftY);
  axis.event.value = -0.33f;
  FrameInput button = Recorded(5, Input::Event::Kind::GamepadButton);
  button.event.code = 2;
  button.event.down = true;
  // The events stand in frame order, two each for frames 2, 3, 4 and 5, the last of them being the
  // last frame in frameSeconds. The test compares by index, so the order within a frame has to
  // survive as well.
  play.frameInputs = {key,     pointer, repeat, touch,
                      release, axis,    button, Recorded(5, Input::Event::Kind::ReleaseAll)};
  return play;
}

std::optional<std::string> ReadText(const std::string& text, Scenario& scenario) {
  testsupport::TempFolder folder("scenario");
  const std::string path = (folder.Path() / "play.json").string();
  // The stream is a temporary that closes at the end of this statement, so the text has left its
  // buffer before the parser opens the file. A named stream could still be holding it.
  std::ofstream(path) << text;
  return engine::ParseScenarioFile(path, scenario);
}

TEST(ScenarioTest, ARecordedPlayReadsBackToTheSameEventsFramesAndClock) {
  const Scenario play = RecordedPlay();
  const std::string text = engine::WriteScenario(play);
  Scenario read;
  ASSERT_EQ(ReadText(text, read), std::nullopt) << text;
  // Equal text after a second write shows that nothing changed on the way, but a member the writer
  // leaves out would pass this too, so the checks below compare the members themselves.
  EXPECT_EQ(engine::WriteScenario(read), text);

  EXPECT_EQ(read.scene, "1_2");
  EXPECT_EQ(read.seed, 987654321u);
  EXPECT_EQ(read.frameSeconds, play.frameSeconds);  // every bit of every duration
  ASSERT_TRUE(read.clock && read.screen);
  EXPECT_EQ(read.clock->gameTime, play.clock->gameTime);
  EXPECT_EQ(read.clock->fixedCarry, play.clock->fixedCarry);
  EXPECT_EQ(read.clock->timeScale, 0.5f);
  EXPECT_EQ(read.screen->height, 2532);
  EXPECT_EQ(read.screen->pixelRatio, 3.0f);
  EXPECT_EQ(read.stateHash, "0123456789abcdef");
  EXPECT_EQ(read.random, play.random);  // every bit of the largest word too
  ASSERT_EQ(read.preferences.size(), 3u);
  EXPECT_EQ(read.preferences[0].second, "Swipe");
  ASSERT_EQ(read.frameInputs.size(), play.frameInputs.size());
  for (size_t i = 0; i < play.frameInputs.size(); ++i) {
    const Input::Event& was = play.frameInputs[i].event;
    const Input::Event& is = read.frameInputs[i].event;
    SCOPED_TRACE(i);
    EXPECT_EQ(read.frameInputs[i].frame, play.frameInputs[i].frame);
    EXPECT_EQ(is.kind, was.kind);
    EXPECT_EQ(is.code, was.code);
    EXPECT_EQ(is.down, was.down);
    EXPECT_EQ(is.repeat, was.repeat);
    EXPECT_EQ(is.phase, was.phase);
    EXPECT_EQ(is.position.x, was.position.x);
    EXPECT_EQ(is.position.y, was.position.y);
    EXPECT_EQ(is.value, was.value);
  }
}

TEST(ScenarioTest, EqualFrameDurationsAreWrittenAsOneRun) {
  Scenario play;
  play.scene = "1_0";
  // Only neighbours merge: the list becomes [0.02, 3], [0.05, 1], [0.02, 1]. Joining the last 0.02
  // to the first run would keep the total time but move the long frame.
  play.frameSeconds = {0.02f, 0.02f, 0.02f, 0.05f, 0.02f};
  const std::string text = engine::WriteScenario(play);
  const engine::Value root = engine::Value::parse(text);
  ASSERT_EQ(root["steps"].size(), 3u);
  EXPECT_EQ(root["steps"][0][1], 3);
  EXPECT_EQ(root["steps"][2][1], 1);
}

struct BadEntry {
  const char* name;
  const char* json;   // the file's text after "scene"
  const char* named;  // what the refusal names
};

TEST(ScenarioTest, ABadRecordedEntryIsRefusedWithALineNamingIt) {
  // The frame limit counts the sum of the runs: 5184000 frames, a day at 60 a second, is just
  // within it, so the single frame of the second run is what tips that case over.
  const BadEntry cases[] = {
      {"frame zero", R"("inputs": [{"frame": 0, "keyDown": "Up"}])", "inputs[0]: \"frame\""},
      {"unknown key", R"("inputs": [{"frame": 1, "keyUp": "Hyper"}])", "\"keyUp\" names no key"},
      {"pointer without a button", R"("inputs": [{"frame": 1, "pointer": [1, 2]}])", "a pointer needs"},
      {"touch with a made-up phase",
       R"("inputs": [{"frame": 1, "touch": 1, "phase": "Hover", "position": [0, 0]}])", "a touch needs"},
      {"event of no kind", R"("inputs": [{"frame": 1, "down": true}])", "a recorded input needs one of"},
      {"negative step", R"("steps": [[-0.01, 2]])", "\"steps\""},
      {"step of no frames", R"("steps": [[0.01, 0]])", "\"steps\""},
      {"a day of steps and more", R"("steps": [[0.01, 5184000], [0.01, 1]])", "more than 5184000 frames"},
      {"a screen of no pixels", R"("screen": {"width": 0, "height": 10})", "\"screen\""},
      {"a fixed carry past a step",
       R"("clock": {"gameTime": 1, "realTime": 1, "timeScale": 1, "fixedCarry": 0.5})", "\"clock\""},
      {"a preference of a list", R"("preferences": {"CONTROLS": [1]})",
       "\"CONTROLS\" needs a number or a text"},
      {"a hash of a number", R"("stateHash": 12)", "\"stateHash\" is a text"},
      {"random numbers that are all zero", R"("random": [0, 0, 0, 0])", "\"random\" is four whole numbers"},
      {"random numbers short of a word", R"("random": [1, 2, 3])", "\"random\" is four whole numbers"},
  };
  for (const BadEntry& entry : cases) {
    SCOPED_TRACE(entry.name);
    Scenario read;
    const std::optional<std::string> error =
        ReadText(std::string(R"({"scene": "1_0", )") + entry.json + "}", read);
    ASSERT_TRUE(error.has_value());
    // Matches only a part of the message, enough to tell which entry was refused, so the rest of
    // the wording may change.
    EXPECT_NE(error->find(entry.named), std::string::npos) << *error;
  }
}

}  // namespace
