// The developer's level shortcut: a digit key of the main keyboard row loads its scene at once,
// without the loading screen. Only builds with the developer features answer the keys.
#pragma once

#include <array>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/input/Key.h"

namespace game {

class LevelOpens : public engine::Component {
 public:
  struct Shortcut {
    engine::Key key;
    std::string_view scene;
  };
  // Tested in this order every frame; the first key down this frame wins.
  static constexpr std::array<Shortcut, 9> kShortcuts = {{{engine::Key::Digit1, "1_0"},
                                                          {engine::Key::Digit2, "1_1"},
                                                          {engine::Key::Digit3, "1_2"},
                                                          {engine::Key::Digit4, "2_0"},
                                                          {engine::Key::Digit5, "2_1"},
                                                          {engine::Key::Digit6, "2_11"},
                                                          {engine::Key::Digit7, "Hotel_02"},
                                                          {engine::Key::Digit8, "Soviet_1"},
                                                          {engine::Key::Digit9, "4_0"}}};

  // True when this build carries the developer features.
  static bool DeveloperFeatures();

 protected:
  void OnUpdate() override;
};

}  // namespace game
