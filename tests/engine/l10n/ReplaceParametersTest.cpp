// Tests of filling named parameters into translated texts.
#include "engine/l10n/ReplaceParameters.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using Parameters = std::vector<std::pair<std::string, std::string>>;

// Each row of this table drives one run of the single test below: the text and its parameters go
// through ReplaceParameters and the result must match the expected string exactly. The name field
// labels both the generated test and any printed parameter. The rows mix texts that change with
// texts that must come back untouched.
struct ReplaceCase {
  const char* name;
  std::string text;
  Parameters parameters;
  std::string expected;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// ReplaceCase. Without it a failure would show the struct as raw bytes.
void PrintTo(const ReplaceCase& c, std::ostream* out) { *out << c.name; }

class ReplaceParametersTest : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(ReplaceParametersTest, ReplacesEveryKnownName) {
  const ReplaceCase& c = GetParam();
  EXPECT_EQ(ReplaceParameters(c.text, c.parameters), c.expected);
}

// The closing lambda turns the name into part of the test name, so names must be unique and hold
// only letters and digits. In the row where a maps to {a}, a search restarted at the inserted
// value would find the same name again without end.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReplaceParametersTest,
    ::testing::Values(
        ReplaceCase{"TwoNames", "Cases: {casesCount} of {maxCasesPar}", {{"casesCount", "2"}, {"maxCasesPar", "3"}},
                    "Cases: 2 of 3"},
        ReplaceCase{"EveryOccurrence", "{p}-{p}{p}", {{"p", "ab"}}, "ab-abab"},
        ReplaceCase{"UnknownNameStays", "{remainHints} and {other}", {{"remainHints", "4"}}, "4 and {other}"},
        ReplaceCase{"LoneBracesStay", "a { b } {remainHints", {{"remainHints", "4"}}, "a { b } {remainHints"},
        ReplaceCase{"NamesAreCaseSensitive", "{Progress}", {{"progress", "50"}}, "{Progress}"},
        ReplaceCase{"NoParameters", "{heroName}", {}, "{heroName}"},
        ReplaceCase{"ValueIsNotSearchedForItsOwnName", "{a}{a}", {{"a", "{a}"}}, "{a}{a}"},
        // Pairs apply one after the other, so a value may carry a later pair's name.
        ReplaceCase{"PairsApplyInListOrder", "{a}", {{"a", "{b}"}, {"b", "x"}}, "x"},
        ReplaceCase{"Cyrillic", "Агент {heroName} идёт", {{"heroName", "Призрак"}}, "Агент Призрак идёт"}),
    [](const ::testing::TestParamInfo<ReplaceCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace engine
