// The score reader's rules and the shipped chapter scores: five of them, each at least a minute,
// each two unlike in melody and in rhythm, and the likeness figure itself.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/MusicScore.h"
#include "engine/audio/MusicSequencer.h"
#include "tools/music/ScoreComparison.h"

namespace {

using engine::MusicScore;

// A refused text fails the calling test with the parser's own error. An empty score is still
// returned, so the test runs on and its later checks may fail as well.
MusicScore Parsed(const std::string& text) {
  std::string error;
  std::optional<MusicScore> score = MusicScore::Parse(text, error);
  EXPECT_TRUE(score) << error;
  return score.value_or(MusicScore{});
}

// The octave digit belongs to the letter, and the accidental moves the result afterwards. So cb4
// is c4 (60) less one, 59, although that pitch sounds as b3, and e#4 is 64 plus one, 65. In bb2
// the first b is the note and the second the flat: 47 less one is 46.
TEST(MusicScoreTest, NoteNamesReadAsMidiNumbers) {
  const std::pair<const char*, int> cases[] = {{"c4", 60}, {"a4", 69},  {"f#3", 54}, {"bb2", 46}, {"b4", 71},
                                               {"C5", 72}, {"cb4", 59}, {"e#4", 65}, {"a0", 21}};
  for (const auto& [name, pitch] : cases) EXPECT_EQ(MusicScore::PitchOf(name), pitch) << name;
  // Each is refused for its own reason: a letter outside a to g, a missing octave, an octave of
  // two digits, the octave before the letter, two accidentals at once, and no text at all.
  for (const char* bad : {"h4", "c", "c#", "c10", "4c", "c#b4", ""})
    EXPECT_FALSE(MusicScore::PitchOf(bad)) << bad;
}

// The second line for pattern a and lead continues the first: seven steps and then one more make
// the eight-step pattern.
TEST(MusicScoreTest, HoldsChordsRestsAndRepeatsLayOutTheNotes) {
  const MusicScore score = Parsed(
      "tempo 120  # a sixteenth is 0.125 s\n"
      "length 3\n"
      "pattern a lead c4 - . e4+g4 - - f#4\n"
      "pattern a lead x\n"
      "track one: a\n");
  EXPECT_EQ(score.StepSeconds(), 0.125);
  ASSERT_EQ(score.steps, 24) << "8 steps (1 s) repeated whole until 3 s";
  // Each entry is step, length and pitch. A hold lengthens the note before it, so c4 at step 0
  // lasts 2, and both notes of the chord at step 3 last 3. The rest at step 2 leaves no entry, and
  // x becomes a note of pitch 0.
  const std::vector<std::tuple<int, int, int>> expected = {
      {0, 2, 60}, {3, 3, 64}, {3, 3, 67}, {6, 1, 66}, {7, 1, 0}};
  for (size_t i = 0; i < expected.size(); ++i) {
    const engine::ScoreNote& note = score.notes[i];
    EXPECT_EQ(std::make_tuple(note.step, note.length, note.pitch), expected[i]) << i;
  }
  // Three passes of eight steps fill the 24, so the five notes become fifteen and the last x falls
  // on step 16 + 7 = 23.
  EXPECT_EQ(score.notes.size(), expected.size() * 3);
  EXPECT_EQ(score.notes.back().step, 23);
}

TEST(MusicScoreTest, AMistakeNamesItsLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"tempo 90\npattern a lead c4 q4\ntrack t: a\n", "line 3: \"q4\" is not a note"},
      {"tempo 90\ntrack t: missing\n", "line 2: no pattern \"missing\""},
      {"pattern a lead c4\ntrack t: a\n", "the score has no tempo"},
      {"tempo 900\n", "line 1: tempo must be 20 to 300"},
      {"tempo 90\npattern a lead c4\npattern a bass c4\n", "line 3: pattern a is played by lead already"},
      {"tempo 90\nvolume 3\n", "line 2: \"volume\" is not"},
      {"tempo 90\ntrack t a\n", "line 2: a track is"},
      {"tempo 90\npattern a lead c4\n", "the score has no track"},
  };
  // The message is searched for inside the error, so the parser may say more around it. A missing
  // tempo or track is a lack of the whole text, and those two expectations name no line.
  for (const auto& [text, message] : cases) {
    std::string error;
    EXPECT_FALSE(MusicScore::Parse(text, error)) << text;
    EXPECT_NE(error.find(message), std::string::npos) << error;
  }
}

TEST(MusicScoreTest, TheLikenessFigureTellsATransposedCopyByItsMelodyButNotItsRhythm) {
  // Every note of the copy is two semitones higher, with the same starts and holds, so no pitch is
  // shared while the rhythm is identical. The third tune starts notes on steps 1, 3 and 6 of each
  // eight, where the first starts them on 0, 2, 4 and 7, so no start coincides.
  const MusicScore tune = Parsed("tempo 100\npattern a lead c4 . e4 - g4 . . c5\ntrack t: a a\n");
  const MusicScore transposed = Parsed("tempo 100\npattern a lead d4 . f#4 - a4 . . d5\ntrack t: a a\n");
  const MusicScore other = Parsed("tempo 100\npattern a lead . c4 . e4 . . g4 .\ntrack t: a a\n");
  const music::Likeness self = music::ScoreComparison::Compare(tune, tune, 60);
  EXPECT_EQ(self.melody, 1);
  EXPECT_EQ(self.rhythm, 1);
  const music::Likeness moved = music::ScoreComparison::Compare(tune, transposed, 60);
  EXPECT_EQ(moved.melody, 0);
  EXPECT_EQ(moved.rhythm, 1);
  const music::Likeness apart = music::ScoreComparison::Compare(tune, other, 60);
  EXPECT_EQ(apart.rhythm, 0);
}

TEST(ChapterScoresTest, FiveTracksOfAMinuteOrMoreUnlikeEachOtherInMelodyAndRhythm) {
  // The scores are read from the source tree, so SIDESTEP_SOURCE_DIR must be set in the
  // environment of the run.
  const std::filesystem::path folder =
      std::filesystem::path(std::getenv("SIDESTEP_SOURCE_DIR")) / "data/music";
  std::vector<MusicScore> scores;
  for (int chapter = 1; chapter <= 5; ++chapter) {
    std::ifstream in(folder / ("chapter" + std::to_string(chapter) + ".score"));
    std::ostringstream text;
    // A file that cannot be opened gives empty text, with neither tempo nor track, so the failure
    // is reported by Parsed.
    text << in.rdbuf();
    scores.push_back(Parsed(text.str()));
    EXPECT_GE(scores.back().Seconds(), 60) << chapter;
    EXPECT_EQ(engine::MusicSequencer::Problem(scores.back()), "") << chapter;
  }
  for (size_t i = 0; i < scores.size(); ++i) {
    // Starting at i + 1 compares each pair once and no score with itself: ten pairs for five
    // chapters.
    for (size_t j = i + 1; j < scores.size(); ++j) {
      const music::Likeness likeness = music::ScoreComparison::Compare(scores[i], scores[j], 60);
      EXPECT_LT(likeness.melody, 0.05) << i + 1 << " and " << j + 1;
      EXPECT_LT(likeness.rhythm, 0.25) << i + 1 << " and " << j + 1;
    }
  }
}

}  // namespace
