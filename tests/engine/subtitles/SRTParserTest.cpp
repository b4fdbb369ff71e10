// Tests of the SubRip reader: reading blocks, surviving malformed text, and handing entries out in time.
#include "engine/subtitles/SRTParser.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using namespace std::string_literals;

// Feeds SubRip text to an SRTParser and checks the entries it keeps, the warnings it sends to its
// sink, and the entry it hands out for a clock value. Warnings gathers the sink's lines, while
// EntriesOf turns the remaining blocks into Entry values that compare with a tolerance and print
// readably. The malformed inputs are rows of one table run through a single parameterized body.
// Order matters in the tests that ask by time, because GetForTime drops ended entries and so
// changes the parser.
constexpr std::string_view kTwoSubtitles =
    "1\n"
    "00:00:01,000 --> 00:00:03,000\n"
    "Where is\n"
    " the case?\n"
    "\n"
    "2\n"
    "00:00:05,000 --> 00:00:07,000\n"
    "On the roof.\n";

// Collects the reader's warnings so a test can check which lines were reported.
struct Warnings {
  std::vector<std::string> lines;
  // The lambda holds this, so the Warnings object must stay in place for as long as the parser may
  // call the sink. The tests declare it before the parser, which destroys it after the parser.
  SRTParser::WarnSink Sink() {
    return [this](std::string_view line) { lines.emplace_back(line); };
  }
  std::vector<int> LineNumbers() const {
    std::vector<int> numbers;
    for (const std::string& line : lines) {
      int number = -1;
      // When the prefix does not match, the failure is recorded here and -1 goes into the list, a
      // number that no expected list contains. ASSERT_EQ cannot be used because this function
      // returns a value.
      EXPECT_EQ(std::sscanf(line.c_str(), "Subtitles, line %d:", &number), 1) << line;
      numbers.push_back(number);
    }
    return numbers;
  }
};

struct Entry {
  int index;
  double from;
  double to;
  std::string text;
  // Times read from text may differ from the literals here in the last bit.
  bool operator==(const Entry& other) const {
    // The tolerance is a millionth of the millisecond that SubRip times are written in, so a
    // misread digit still makes entries unequal.
    return index == other.index && std::abs(from - other.from) < 1e-9 && std::abs(to - other.to) < 1e-9 &&
           text == other.text;
  }
};

std::ostream& operator<<(std::ostream& out, const Entry& entry) {
  return out << "{" << entry.index << ", " << entry.from << " -> " << entry.to << ", \"" << entry.text << "\"}";
}

std::vector<Entry> EntriesOf(const SRTParser& parser) {
  std::vector<Entry> entries;
  for (const SubtitleBlock& block : parser.Remaining()) {
    // Entry has no length field, so the length is checked here for each block that a test reads
    // this way.
    EXPECT_DOUBLE_EQ(block.Length, block.To - block.From);
    entries.push_back(Entry{block.Index, block.From, block.To, block.Text});
  }
  return entries;
}

TEST(SRTParserTest, ReadsBlocksInFileOrderWithTextLinesJoined) {
  Warnings warnings;
  SRTParser parser(warnings.Sink());
  parser.Load(
      "7\n01:02:03,456 --> 01:02:04.5\nFirst\n\n"
      "3\n00:00:00,000 --> 00:00:00,250   X1:100 X2:200\nВторой\nтекст\n");
  // The first time is 3600 + 120 + 3.456 = 3723.456 s. The row also shows that a dot works as the
  // decimal mark, with ".5" meaning half a second, that coordinates after the end time are
  // ignored, and that lines are joined without a space between them.
  EXPECT_THAT(EntriesOf(parser), ElementsAre(Entry{7, 3723.456, 3724.5, "First"},
                                             Entry{3, 0.0, 0.25, "Второйтекст"}));
  EXPECT_THAT(warnings.lines, IsEmpty());
}

// A cut-scene with subtitles at 1-3 s and 5-7 s and a fade time of 0.9 s, asked the way the
// subtitle routine asks: every frame, except while a cross-fade (0.3 s wait + 0.9 s fade-in,
// then one frame) keeps it busy.
TEST(SRTParserTest, CutSceneClockTakesEachEntryAsTheRoutineAsks) {
  SRTParser parser;
  parser.Load(kTwoSubtitles);
  constexpr int kFramesPerSecond = 60;
  constexpr double kFadeTime = 0.9;
  // (0.3 + 0.9) * 60 is 72 frames, plus one makes 73. Rounding matters because the product may
  // land just under 72, and a plain cast would then lose a frame.
  const int busyFrames = static_cast<int>(std::lround((kFadeTime / 3 + kFadeTime) * kFramesPerSecond)) + 1;

  struct Change {
    double clock;
    std::string text;
  };
  std::vector<Change> changes;
  // Entries are told apart by address, which works because the parser returns the same object
  // while an entry lasts and one shared object for blanks.
  const SubtitleBlock* shown = nullptr;
  double endedAt = -1.0;
  // The limit of 20 s ends the loop even if the parser never returns null; endedAt then stays -1
  // and the last check fails.
  for (int frame = 0, readyAt = 0; frame < 20 * kFramesPerSecond; ++frame) {
    if (frame < readyAt) continue;
    const double clock = static_cast<double>(frame) / kFramesPerSecond;
    const SubtitleBlock* entry = parser.GetForTime(clock);
    if (entry == nullptr) {
      endedAt = clock;
      break;
    }
    if (entry == shown) continue;
    shown = entry;
    changes.push_back(Change{clock, entry->Text});
    readyAt = frame + busyFrames;
  }

  constexpr double kTwoFrames = 2.0 / kFramesPerSecond;
  ASSERT_EQ(changes.size(), 4u);
  EXPECT_NEAR(changes[0].clock, 0.0, kTwoFrames);
  EXPECT_EQ(changes[0].text, "");
  // The entry starts at 1.0 s, but the blank shown at frame 0 keeps the routine busy until frame
  // 73, which is 1.217 s and within two frames of 1.2.
  EXPECT_NEAR(changes[1].clock, 1.2, kTwoFrames);
  EXPECT_EQ(changes[1].text, "Where is the case?");
  EXPECT_NEAR(changes[2].clock, 3.0, kTwoFrames);
  EXPECT_EQ(changes[2].text, "");
  EXPECT_NEAR(changes[3].clock, 5.0, kTwoFrames);
  EXPECT_EQ(changes[3].text, "On the roof.");
  EXPECT_NEAR(endedAt, 7.0, kTwoFrames);
}

TEST(SRTParserTest, GetForTimeDropsAtMostOneEndedEntryPerCall) {
  SRTParser parser;
  parser.Load(
      "1\n00:00:00,000 --> 00:00:01,000\nA\n\n"
      "2\n00:00:01,000 --> 00:00:02,000\nB\n\n"
      "3\n00:00:02,000 --> 00:00:03,000\nC\n");
  const SubtitleBlock* first = parser.GetForTime(0.5);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Text, "A");
  EXPECT_EQ(parser.GetForTime(0.9), first) << "the same entry is the same object from call to call";

  // A caller that skipped far ahead still sees each later entry once before it is dropped.
  const SubtitleBlock* second = parser.GetForTime(10.0);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->Text, "B");
  const SubtitleBlock* third = parser.GetForTime(10.0);
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->Text, "C");
  // The three calls at 10.0 drop A, B and C in turn. Null means that nothing is left, unlike the
  // blank entry, which promises a later one.
  EXPECT_EQ(parser.GetForTime(10.0), nullptr);
  EXPECT_EQ(parser.GetForTime(0.0), nullptr) << "dropped entries do not come back";
}

TEST(SRTParserTest, BlankEntryStandsForTheGapBeforeTheNextEntry) {
  SRTParser parser;
  parser.Load(kTwoSubtitles);
  const SubtitleBlock* beforeFirst = parser.GetForTime(0.5);
  EXPECT_EQ(beforeFirst, &SRTParser::BlankEntry());
  EXPECT_EQ(beforeFirst->Index, 0);
  EXPECT_EQ(beforeFirst->From, 0.0);
  EXPECT_EQ(beforeFirst->To, 0.0);
  EXPECT_EQ(beforeFirst->Text, "");
  EXPECT_EQ(parser.GetForTime(1.0)->Index, 1) << "an entry shows from its start time on";
  // At 4.0 the first entry has ended at 3.0 and is dropped, while the next one starts at 5.0.
  EXPECT_EQ(parser.GetForTime(4.0), &SRTParser::BlankEntry()) << "the gap between entries";
}

TEST(SRTParserTest, NoTextMeansNoEntries) {
  Warnings warnings;
  SRTParser parser(warnings.Sink());
  // This load gives the parser entries, so the null load after it has something to replace.
  parser.Load(kTwoSubtitles);
  parser.Load(std::nullopt);
  // This warning carries no line number, so the whole text is compared instead of LineNumbers.
  EXPECT_THAT(warnings.lines, ElementsAre("Subtitle file is null"));
  EXPECT_THAT(parser.Remaining(), IsEmpty()) << "a new load replaces the old entries";
  EXPECT_EQ(parser.GetForTime(0.0), nullptr);

  parser.Load("");
  EXPECT_EQ(parser.GetForTime(0.0), nullptr);
  EXPECT_THAT(warnings.lines, ElementsAre("Subtitle file is null")) << "empty text is not an error";
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores. The text is a std::string because one row contains a zero byte. Warned lines count
// from 1, in the order they are reported.
struct MalformedCase {
  const char* name;
  std::string text;
  std::vector<Entry> entries;
  std::vector<int> warnedLines;
};

// GoogleTest finds this by argument lookup and prints the case name in place of the object's raw
// bytes.
void PrintTo(const MalformedCase& c, std::ostream* out) { *out << c.name; }

class SRTParserMalformedTest : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(SRTParserMalformedTest, KeepsWhatCanBeReadAndNamesTheLineOfTheRest) {
  const MalformedCase& c = GetParam();
  Warnings warnings;
  SRTParser parser(warnings.Sink());
  parser.Load(c.text);
  EXPECT_THAT(EntriesOf(parser), ElementsAreArray(c.entries));
  EXPECT_THAT(warnings.LineNumbers(), ElementsAreArray(c.warnedLines)) << ::testing::PrintToString(warnings.lines);
}

const std::string kT1 = "00:00:01,000 --> 00:00:02,000\n";
const std::string kT2 = "00:00:03,000 --> 00:00:04,000\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, SRTParserMalformedTest,
    ::testing::Values(
        MalformedCase{"ByteOrderMark", "\xEF\xBB\xBF" "1\n" + kT1 + "Hi\n", {{1, 1, 2, "Hi"}}, {}},
        MalformedCase{"CrLf",
                      "1\r\n00:00:01,000 --> 00:00:02,000\r\nHi\r\nthere\r\n\r\n2\r\n"
                      "00:00:03,000 --> 00:00:04,000\r\nYo\r\n",
                      {{1, 1, 2, "Hithere"}, {2, 3, 4, "Yo"}},
                      {}},
        MalformedCase{"CrOnly", "1\r00:00:01,000 --> 00:00:02,000\rHi\r\r2\r00:00:03,000 --> 00:00:04,000\rYo",
                      {{1, 1, 2, "Hi"}, {2, 3, 4, "Yo"}},
                      {}},
        MalformedCase{"NoIndex", kT1 + "Hi\n\n2\n" + kT2 + "Yo\n", {{2, 3, 4, "Yo"}}, {1}},
        MalformedCase{"IndexNotANumber", "one\n" + kT1 + "Hi\n\n2\n" + kT2 + "Yo\n", {{2, 3, 4, "Yo"}}, {1}},
        MalformedCase{"IndexTooBigForInt32", "4294967296\n" + kT1 + "Hi\n\n2\n" + kT2 + "Yo\n", {{2, 3, 4, "Yo"}}, {1}},
        MalformedCase{"BadTimeDigits", "1\n00:00:xx,000 --> 00:00:02,000\nHi\n\n2\n" + kT2 + "Yo\n",
                      {{2, 3, 4, "Yo"}},
                      {2}},
        MalformedCase{"MinutesOutOfRange", "1\n00:60:00,000 --> 00:61:00,000\nHi\n\n2\n" + kT2 + "Yo\n",
                      {{2, 3, 4, "Yo"}},
                      {2}},
        MalformedCase{"NoArrow", "1\n00:00:01,000 00:00:02,000\nHi\n\n2\n" + kT2 + "Yo\n", {{2, 3, 4, "Yo"}}, {2}},
        MalformedCase{"EndsBeforeItStarts", "1\n00:00:02,000 --> 00:00:01,000\nHi\n\n2\n" + kT2 + "Yo\n",
                      {{2, 3, 4, "Yo"}},
                      {2}},
        MalformedCase{"StrayNumberBeforeIndex", "5\n1\n" + kT1 + "Hi\n", {{1, 1, 2, "Hi"}}, {2}},
        MalformedCase{"NoBlankLineBetweenBlocks", "1\n" + kT1 + "Hi\n2\n" + kT2 + "Yo\n",
                      {{1, 1, 2, "Hi"}, {2, 3, 4, "Yo"}},
                      {4}},
        MalformedCase{"EmptyText", "1\n" + kT1 + "\n2\n" + kT2 + "Yo\n", {{1, 1, 2, ""}, {2, 3, 4, "Yo"}}, {}},
        MalformedCase{"IndexAtEnd", "1\n" + kT1 + "Hi\n\n2", {{1, 1, 2, "Hi"}}, {5}},
        MalformedCase{"BinaryJunk", "\x00\xff\x01garbage\n\x7f\x80\n\n1\n"s + kT1 + "Hi\n",
                      {{1, 1, 2, "Hi"}},
                      {1}}),
    [](const ::testing::TestParamInfo<MalformedCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace engine
