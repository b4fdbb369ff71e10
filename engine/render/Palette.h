// The renderer's own colours: the background and the light it uses when a scene sets none. The
// game's colours are the game's (game/look/Palette.h); these are the neutrals it starts from.
#pragma once

#include <cstdint>

#include "engine/math/Color.h"

namespace engine::palette {

// A colour from 0xRRGGBB, usable in constant expressions.
constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
          static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

// The deep blue-grey void around everything drawn, and the fog that fades into it.
constexpr Color kVoid = Hex(0x121820);

// Light.
constexpr Color kKeyLight = Hex(0xFFF4E6);    // warm white from the upper left
constexpr Color kAmbientSky = Hex(0x5B6B80);  // what faces up sees
constexpr Color kAmbientGround = Hex(0x1E232B);
constexpr Color kRim = Hex(0xA9C7E8);  // a cool edge that lifts pieces off the board

}  // namespace engine::palette
