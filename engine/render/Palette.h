// The game's colours in one place: the Okabe–Ito roles (colour-blind safe) and the grey ramp of
// the board and the interface. Every role also differs in shape, so no meaning rests on colour.
#pragma once

#include <cstdint>

#include "engine/math/Color.h"

namespace engine::palette {

// A colour from 0xRRGGBB, usable in constant expressions.
constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
          static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

// Roles.
constexpr Color kAgent = Hex(0x0072B2);         // blue
constexpr Color kEnemy = Hex(0xD55E00);         // vermillion
constexpr Color kGoal = Hex(0x009E73);          // bluish green
constexpr Color kKey = Hex(0xF0E442);           // yellow: keys and the doors they open
constexpr Color kLock = Hex(0xE69F00);          // orange: lock doors and lockpicks
constexpr Color kHint = Hex(0x56B4E9);          // sky blue: hints and the compass
constexpr Color kSurveillance = Hex(0xCC79A7);  // reddish purple: cameras and the terminal

// The grey ramp, darkest first: the void, the board, the pieces' dark accents, nodes, links,
// light accents and text.
constexpr Color kVoid = Hex(0x121820);
constexpr Color kBoard = Hex(0x232B35);
constexpr Color kBoardLine = Hex(0x343F4C);
constexpr Color kDarkAccent = Hex(0x161B22);
constexpr Color kMetal = Hex(0x4A5562);
constexpr Color kNode = Hex(0x56626F);
constexpr Color kLink = Hex(0x7F95AB);
constexpr Color kLightAccent = Hex(0xE8EDF2);
constexpr Color kText = Hex(0xF4F6F8);

// Light.
constexpr Color kKeyLight = Hex(0xFFF4E6);    // warm white from the upper left
constexpr Color kAmbientSky = Hex(0x5B6B80);  // what faces up sees
constexpr Color kAmbientGround = Hex(0x1E232B);
constexpr Color kRim = Hex(0xA9C7E8);  // a cool edge that lifts pieces off the board

// Interface panels: translucent slate with a light one-pixel border.
constexpr Color kPanel = Hex(0x1E2630, 0.86f);
constexpr Color kPanelBorder = Hex(0xC9D3DE, 0.9f);

}  // namespace engine::palette
