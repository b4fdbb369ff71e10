// The rifle's sights while the sniper panel is open: each button names what stands on its target
// ("1: guard"), a numbered badge over the board marks the same target, and the target of the
// button under the pointer or the keyboard's selection is the highlighted one. The panel keeps to
// the screen's edge the board leaves free: a strip along the bottom in portrait, a column on the
// left in landscape, so every target shows while the player chooses.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace game {

class Board;
class Node;
class SniperAttack;

class SniperSights : public engine::Component {
 public:
  // One target the panel offers, in button order.
  struct Sight {
    int number = 0;              // the button's number, from 1
    const Node* node = nullptr;  // the node it shoots
    std::string target;          // what stands there, in the current language
    bool highlighted = false;    // its button is hovered, pressed or selected
    bool onScreen = false;       // its badge is placed over the board
    engine::Vector2 badge;       // the badge's centre, in the panel's canvas units from its lower left
  };

  // The targets of the buttons still to be used, in button order, as of the last frame.
  const std::vector<Sight>& Sights() const { return m_sights; }
  // What stands on a target: the kinds of the living enemies on it, joined, or an empty node.
  static std::string TargetName(Board& board, const Node* node);
  // Lays the panel out for a canvas of that size: a bottom strip when it is taller than wide,
  // else a left column.
  void PlacePanel(engine::Vector2 canvasSize);

  // Fields, in declared order, all scene-set.
  engine::Ref<SniperAttack> sniperAttack;
  engine::Ref<engine::RectTransform> backdrop;  // hides the HUD the panel stands over
  engine::Ref<engine::RectTransform> panel;  // the frame holding the title and the buttons
  engine::Ref<engine::RectTransform> title;
  std::vector<engine::Ref<engine::RectTransform>> badges;  // one per button, same order

 protected:
  // The keyboard and the gamepad start on the first target still to be shot.
  void OnEnable() override;
  void OnUpdate() override;

 private:
  void FindSights();
  void NameButtons();
  void PlaceBadges(engine::Vector2 canvasSize, float scale);

  std::vector<Sight> m_sights;
  std::vector<std::string> m_named;  // what each button's label names now, by button index
  bool m_landscape = false;
  bool m_placed = false;
};

}  // namespace game
