// Tests of UTF-8 decoding: well-formed text of every length, and each kind of ill-formed byte.
#include "engine/font/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// Decodes byte strings to code points and checks both the values and how many bytes each step
// consumes. A table covers whole strings, and a second test steps through one string with a
// position that the decoder moves forward. Ill-formed bytes become replacement characters and
// decoding then goes on, so the text after them survives.
struct DecodeCase {
  const char* name;
  std::string bytes;
  std::u32string codePoints;
};

TEST(Utf8Test, DecodesWellFormedAndReplacesIllFormedParts) {
  constexpr char32_t r = kReplacementCharacter;
  // A sequence cut short gives one replacement for the whole valid start: E2 82 gives one. Bytes
  // that can never begin a valid sequence together are replaced singly: after ED, A0 is not
  // allowed, so ED A0 80 gives three.
  const DecodeCase cases[] = {
      {"empty", "", U""},
      {"ascii", "Go!", U"Go!"},
      {"two-byte Cyrillic", "\xD0\x96\xD1\x8F", U"Жя"},
      {"three-byte", "\xE2\x80\xA6\xE2\x84\x96", U"…№"},
      {"four-byte", "\xF0\x9F\x98\x80", U"\U0001F600"},
      {"edges of the ranges", "\x7F\xC2\x80\xEF\xBF\xBF\xF4\x8F\xBF\xBF", U"\x7F\x80\uFFFF\U0010FFFF"},
      {"stray continuation", "a\x80z", {U'a', r, U'z'}},
      {"never a lead byte", "\xC0\xC1\xF5\xFF", {r, r, r, r}},
      {"overlong two-byte slash", "\xC0\xAF", {r, r}},
      {"overlong three-byte", "\xE0\x80\xAF", {r, r, r}},
      {"overlong four-byte", "\xF0\x80\x80\xAF", {r, r, r, r}},
      {"surrogate", "\xED\xA0\x80", {r, r, r}},
      {"past U+10FFFF", "\xF4\x90\x80\x80", {r, r, r, r}},
      {"cut short at the end", "ok\xE2\x82", {U'o', U'k', r}},
      {"cut short before ASCII", "\xE2\x82" "A", {r, U'A'}},
      {"cut short before a new lead", "\xF0\x9F\x98\xD0\x96", {r, U'Ж'}},
      {"lead byte alone", "\xD0", {r}},
  };
  for (const DecodeCase& c : cases) {
    EXPECT_EQ(DecodeUtf8(c.bytes), c.codePoints) << c.name;
  }
}

TEST(Utf8Test, DecodeNextAdvancesPastExactlyOneCodePoint) {
  const std::string text = "\xD0\x96\xE2\x82" "b";
  std::size_t pos = 0;
  EXPECT_EQ(DecodeNextCodePoint(text, pos), U'Ж');
  EXPECT_EQ(pos, 2u);
  EXPECT_EQ(DecodeNextCodePoint(text, pos), kReplacementCharacter);
  // Both bytes of the cut sequence are consumed, from 2 to 4, and the "b" that broke it is left
  // for the next call.
  EXPECT_EQ(pos, 4u);
  EXPECT_EQ(DecodeNextCodePoint(text, pos), U'b');
  EXPECT_EQ(pos, 5u);
}

}  // namespace
}  // namespace engine
