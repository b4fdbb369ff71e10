// Reading the terminal, the areas and the compass from the running scene.
#include "apps/common/AidsState.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/aids/AreasManager.h"
#include "game/aids/PlayerCompass.h"
#include "game/aids/QuestButtonPC.h"
#include "game/board/Board.h"
#include "game/board/Node.h"
#include "game/board/PlayerInput.h"

namespace sim {
namespace {

// The names of the board's four directions, in the order of Board::directions.
constexpr const char* kDirectionNames[] = {"Right", "Left", "Up", "Down"};

// A button without a label gives an empty string, the same value ReadTerminal stores for a hidden
// key.
std::string LabelText(const engine::Button& button) {
  const engine::Text* label = game::QuestButtonPC::LabelOf(button);
  return label != nullptr ? label->GetText() : "";
}

// Targets and keys are read whether or not the panel is open; AidsLines decides later whether to
// draw them. A board without a terminal node or prefab, or a panel without the puzzle component,
// gives no state.
std::optional<TerminalState> ReadTerminal(const game::Board& board) {
  if (!board.myTerminalNode || !board.myTerminalPrefab) return std::nullopt;
  const engine::Object& panel = *board.myTerminalPrefab;
  const auto* puzzle = panel.GetComponent<game::QuestButtonPC>();
  if (puzzle == nullptr) return std::nullopt;
  TerminalState state;
  const engine::Vector2 at = board.myTerminalNode->Coordinate();
  // Coordinate is two-dimensional, so its y is the floor's z. Rounding instead of casting keeps a
  // coordinate like 3.9999 at 4 rather than 3.
  state.x = static_cast<int>(std::lround(at.x));
  state.z = static_cast<int>(std::lround(at.y));
  state.open = panel.ActiveInHierarchy();
  // The board clears its flag when it opens the panel, and the level opens it only once.
  state.used = !board.terminalEnabled;
  for (const engine::Ref<engine::Button>& target : puzzle->randomButtons) {
    if (target && target->GetObject().ActiveSelf()) state.targets.push_back(LabelText(*target));
  }
  bool anyEnabled = false;
  for (const engine::Ref<engine::Button>& key : puzzle->selectableButtons) {
    const bool shown = key && key->GetObject().ActiveSelf();
    // A hidden or null key still takes its slot, because AidsLines finds the keyboard key by
    // index: with the third key hidden, the fourth is still drawn as 4.
    state.keys.push_back(shown ? LabelText(*key) : "");
    anyEnabled = anyEnabled || (shown && key->interactable);
  }
  // One shown key that accepts presses is enough. A keypad with none gives false, replacing the
  // field's default of true.
  state.keysEnabled = anyEnabled;
  state.matched = puzzle->progressGame;
  state.timer = puzzle->timer;
  state.status = puzzle->gameplayText ? puzzle->gameplayText->GetText() : "";
  // With both flags set, the win is reported.
  state.result = puzzle->gameWin ? "won" : puzzle->gameLose ? "lost" : "";
  return state;
}

std::optional<AreaState> ReadArea(engine::World& world, const game::Board& board) {
  const auto* areas = world.FindComponent<game::AreasManager>();
  if (areas == nullptr) return std::nullopt;
  // A manager whose five lists are all empty counts as no areas, so the level gets no area entry
  // instead of area 0.
  const bool hasAreas = !areas->allAreasOne.empty() || !areas->allAreasTwo.empty() || !areas->allAreasThree.empty() ||
                        !areas->allAreasFour.empty() || !areas->allAreasFive.empty();
  if (!hasAreas) return std::nullopt;
  AreaState state;
  state.area = areas->AreaOf(board.PlayerNode());
  const auto* input = world.FindComponent<game::PlayerInput>();
  state.inverted = input != nullptr && input->invertControls;
  return state;
}

std::vector<std::string> ReadCompass(const game::PlayerCompass& compass) {
  std::vector<std::string> shown;
  // Arrow i takes name i, so m_arrows must keep the order of kDirectionNames: arrows 0 and 2
  // showing give Right and Up. The loop stops at the shorter of the two.
  for (size_t i = 0; i < compass.m_arrows.size() && i < std::size(kDirectionNames); ++i) {
    if (compass.m_arrows[i] && compass.m_arrows[i]->ActiveSelf()) shown.emplace_back(kDirectionNames[i]);
  }
  return shown;
}

}  // namespace

AidsState ReadAidsState(engine::World& world) {
  AidsState state;
  const auto* board = world.FindComponent<game::Board>();
  if (board == nullptr) return state;
  state.terminal = ReadTerminal(*board);
  state.area = ReadArea(world, *board);
  if (const auto* compass = world.FindComponent<game::PlayerCompass>()) {
    // Set even when no arrow shows, so the JSON can tell an empty compass from a level without
    // one.
    state.hasCompass = true;
    state.compass = ReadCompass(*compass);
  }
  return state;
}

void AddAidsValue(const AidsState& state, engine::Value& value) {
  if (state.terminal) {
    const TerminalState& terminal = *state.terminal;
    // The timer is rounded to hundredths, so 12.3456 becomes 12.35. StateHash hashes this JSON, so
    // changing a key or the rounding changes the hashes of recorded plays.
    value["terminal"] = {{"node", engine::Value::array({terminal.x, terminal.z})},
                         {"open", terminal.open},
                         {"used", terminal.used},
                         {"targets", terminal.targets},
                         {"keys", terminal.keys},
                         {"keysEnabled", terminal.keysEnabled},
                         {"matched", terminal.matched},
                         {"timer", std::round(static_cast<double>(terminal.timer) * 100) / 100},
                         {"status", terminal.status},
                         {"result", terminal.result}};
  }
  if (state.area) value["area"] = {{"number", state.area->area}, {"inverted", state.area->inverted}};
  if (state.hasCompass) value["compass"] = state.compass;
}

std::vector<std::string> AidsLines(const AidsState& state) {
  std::vector<std::string> lines;
  if (state.terminal && state.terminal->open) {
    const TerminalState& terminal = *state.terminal;
    char clock[32];
    std::snprintf(clock, sizeof clock, "%.2f", static_cast<double>(terminal.timer));
    std::string line = "== TERMINAL " + std::string(clock) + " s | match:";
    for (const std::string& target : terminal.targets) line += " " + target;
    line += " | keys:";
    // The keys by the keyboard key that presses them: 1 to 9, 0, -.
    static const char kKeyNames[] = "1234567890-";
    // The array's size counts the terminating zero, 12 here, so i runs from 0 to 10 and a twelfth
    // key is not drawn.
    for (size_t i = 0; i < terminal.keys.size() && i + 1 < sizeof kKeyNames; ++i) {
      // Empty slots are skipped but still counted: labels A, empty, C print as 1=A 3=C.
      if (!terminal.keys[i].empty()) line += std::string(" ") + kKeyNames[i] + "=" + terminal.keys[i];
    }
    if (!terminal.status.empty()) line += " | " + terminal.status;
    lines.push_back(line + " ==  (keys 1-9, 0, -)");
  }
  // Area 0 gets no line here, though AddAidsValue still writes it.
  if (state.area && state.area->area != 0) {
    lines.push_back("Area " + std::to_string(state.area->area) +
                    (state.area->inverted ? ": controls inverted" : ""));
  }
  if (state.hasCompass && !state.compass.empty()) {
    std::string line = "Compass:";
    for (const std::string& direction : state.compass) line += " " + direction;
    lines.push_back(line);
  }
  return lines;
}

}  // namespace sim
