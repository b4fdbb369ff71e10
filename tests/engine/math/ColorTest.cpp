// Tests for colours: hex codes, blending and tolerance.
#include "engine/math/Color.h"

#include <gtest/gtest.h>

#include "tests/engine/math/MathPrinters.h"

namespace engine {
namespace {

// Checks how colours are built, blended, scaled and compared. A hex code splits into three bytes
// divided by 255: 0x0072B2 gives 0, 0x72 = 114 and 0xB2 = 178. Alpha is a separate argument and is
// 1 when omitted.
TEST(ColorTest, FromHexSplitsTheChannels) {
  EXPECT_EQ(Color::FromHex(0x0072B2), (Color{0, 114.0f / 255, 178.0f / 255, 1}));
  EXPECT_EQ(Color::FromHex(0xFFFFFF, 0.5f), (Color{1, 1, 1, 0.5f}));
  EXPECT_EQ(Color::FromHex(0xE69F00), (Color{230.0f / 255, 159.0f / 255, 0, 1}));
  EXPECT_EQ(Color::FromHex(0x000000), Color::Black());
}

// A blend factor of 3 is clamped to 1, and scaling by a number affects alpha too. Equality accepts
// a difference of 5e-6 but not 1e-4.
TEST(ColorTest, LerpScaleAndTolerance) {
  EXPECT_EQ(Lerp(Color::Black(), Color::White(), 0.5f), (Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(Lerp(Color::Clear(), Color::White(), 3), Color::White());
  EXPECT_EQ(Color::White() * 0.5f, (Color{0.5f, 0.5f, 0.5f, 0.5f}));
  EXPECT_EQ(Color::White(), (Color{1, 1, 1, 1.000005f}));
  EXPECT_NE(Color::White(), (Color{1, 1, 1, 0.9999f}));
  EXPECT_NE(Color::Black(), Color::Clear());
}

}  // namespace
}  // namespace engine
