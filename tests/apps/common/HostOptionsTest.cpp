// The shared option loop: the common options with their values, the program's own options in
// between, and every refusal a person may type.
#include "apps/common/HostOptions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using apps::HostOptions;
using apps::OptionUse;

// Parses the words as a command line would hand them over; the program takes "--flag" alone and
// "--name" with a value other than "bad".
struct Parsed {
  bool ok = false;
  // Starting size for every parse; a test that gives no --size sees these numbers again.
  HostOptions options{360, 640};
  bool flag = false;
  std::string name;
};

// Builds an argument list with a program name in front, runs the parse with a small callback and
// returns the outcome. The words are taken by value because argv needs writable characters.
Parsed ParseWords(std::vector<std::string> words) {
  words.insert(words.begin(), "program");
  std::vector<char*> argv;
  // The pointers lead into the strings themselves, so they are gathered only after the insert
  // above, which may move the strings.
  for (std::string& word : words) argv.push_back(word.data());
  Parsed parsed;
  // The return value tells the parser what happened: a lone flag, an option with its value, a bad
  // value or an unknown option.
  const auto program = [&parsed](std::string_view option, std::optional<std::string_view> value) {
    if (option == "--flag") {
      parsed.flag = true;
      return OptionUse::Flag;
    }
    if (option != "--name") return OptionUse::Unknown;
    // The missing value is tested first, so a final "--name" is refused without reading an empty
    // optional.
    if (!value || *value == "bad") return OptionUse::BadValue;
    parsed.name = *value;
    return OptionUse::WithValue;
  };
  parsed.ok = parsed.options.Parse(static_cast<int>(argv.size()), argv.data(), program);
  return parsed;
}

TEST(HostOptions, ReadsTheCommonOptionsAndThePrograms) {
  // The first "--size" sets the picture; the second is the value of "--name", so parsing resumes
  // at "--quality".
  const Parsed parsed = ParseWords({"--flag", "--size", "1280x720", "--name", "--size", "--quality", "High",
                                    "--frames", "5", "--check-gl", "--screenshot", "shot.png"});
  ASSERT_TRUE(parsed.ok);
  EXPECT_TRUE(parsed.flag);
  EXPECT_EQ(parsed.name, "--size") << "a value is taken as it stands, even one that looks like an option";
  EXPECT_EQ(parsed.options.Width(), 1280);
  EXPECT_EQ(parsed.options.Height(), 720);
  EXPECT_EQ(parsed.options.Quality(), 2);
  EXPECT_EQ(parsed.options.Frames(), 5);
  EXPECT_EQ(parsed.options.Screenshot(), "shot.png");
  EXPECT_TRUE(parsed.options.CheckGl());
}

TEST(HostOptions, DefaultsStandUntilAnOptionSaysOtherwise) {
  const Parsed none = ParseWords({});
  ASSERT_TRUE(none.ok);
  EXPECT_EQ(none.options.Width(), 360);
  EXPECT_EQ(none.options.Height(), 640);
  // Minus one stands for no quality chosen, as real levels count from zero.
  EXPECT_EQ(none.options.Quality(), -1);
  EXPECT_FALSE(none.options.Frames().has_value()) << "run until closed";
  EXPECT_FALSE(none.options.CheckGl());
  const Parsed shot = ParseWords({"--screenshot", "a.png"});
  ASSERT_TRUE(shot.ok);
  // Asking for a screenshot alone also sets a frame count, so the run has an end.
  EXPECT_EQ(shot.options.Frames(), HostOptions::kDefaultScreenshotFrames);
}

TEST(HostOptions, RefusesWhatNeitherKnowsOrAcceptsAsAValue) {
  // Covers missing values, a zero or negative side, trailing characters as in "6x4x" and "3s", an
  // unknown quality name, and a word without dashes. Both "--name" rows are refused by the
  // callback.
  const std::vector<std::vector<std::string>> refused = {
      {"--size"},        {"--size", "640"},  {"--size", "0x480"}, {"--size", "64x-4"},    {"--size", "6x4x"},
      {"--frames", "0"}, {"--frames", "3s"}, {"--frames", ""},    {"--quality", "Ultra"}, {"--screenshot"},
      {"--name", "bad"}, {"--name"},         {"--unknown"},       {"frames", "2"},
  };
  for (const std::vector<std::string>& words : refused) {
    // Joins the words so a failure shows which command line was accepted.
    std::string line;
    for (const std::string& word : words) line += word + " ";
    EXPECT_FALSE(ParseWords(words).ok) << line;
  }
}

}  // namespace
