// The game's colours in one place: the Okabe–Ito roles (colour-blind safe) and the grey ramp of
// the board and the interface. Every role also differs in shape, so no meaning rests on colour.
#pragma once

#include "engine/render/Palette.h"

namespace game::palette {

using engine::palette::Hex;

// Roles.
constexpr engine::Color kAgent = Hex(0x0072B2);         // blue
constexpr engine::Color kEnemy = Hex(0xD55E00);         // vermillion
constexpr engine::Color kGoal = Hex(0x009E73);          // bluish green
constexpr engine::Color kKey = Hex(0xF0E442);           // yellow: keys and the doors they open
constexpr engine::Color kLock = Hex(0xE69F00);          // orange: lock doors and lockpicks
constexpr engine::Color kHint = Hex(0x56B4E9);          // sky blue: hints and the compass
constexpr engine::Color kSurveillance = Hex(0xCC79A7);  // reddish purple: cameras and the terminal

// The grey ramp, darkest first: the void (the renderer's background), the board, the pieces' dark
// accents, nodes, links, light accents and text.
constexpr engine::Color kVoid = engine::palette::kVoid;
constexpr engine::Color kBoard = Hex(0x232B35);
constexpr engine::Color kBoardLine = Hex(0x343F4C);
constexpr engine::Color kDarkAccent = Hex(0x161B22);
constexpr engine::Color kMetal = Hex(0x4A5562);
constexpr engine::Color kNode = Hex(0x8E9AA7);  // at least 3:1 against the board, lit from any side
constexpr engine::Color kDoor = Hex(0xB4BEC8);  // a door no key or lock opens
constexpr engine::Color kCrate = Hex(0xA9B1BA);  // light enough that its planked sides stay 3:1 from above
constexpr engine::Color kLink = Hex(0x7F95AB);
constexpr engine::Color kLightAccent = Hex(0xE8EDF2);
constexpr engine::Color kFacing = Hex(0xC4CCD4);  // an enemy's facing arrow: light, short of text white
constexpr engine::Color kText = Hex(0xF4F6F8);

// Interface panels: translucent slate with a light one-pixel border.
constexpr engine::Color kPanel = Hex(0x1E2630, 0.86f);
constexpr engine::Color kPanelBorder = Hex(0xC9D3DE, 0.9f);

}  // namespace game::palette
