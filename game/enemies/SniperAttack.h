// The agent's sniper rifle, on the sniper panel: each button shoots once at its target node,
// killing every enemy there, and closes the panel.
#pragma once

#include <vector>

#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class Button;
class Object;
}  // namespace engine

namespace game {

class Board;
class Node;
class PlayerInput;

class SniperAttack : public engine::Component {
 public:
  // The shot of button index: uses the button up, kills every enemy on its target node, gives
  // the agent its input back and hides the panel.
  void KillTarget(int index);

  // Fields, in declared order.
  std::vector<engine::Ref<Node>> shootNodes;  // the target of each button; an entry may be empty
  engine::Ref<Board> myBoard;
  engine::Ref<PlayerInput> myPlayerInput;
  engine::Ref<engine::Object> sniperUI;
  std::vector<engine::Ref<engine::Button>> shootButtons;
  engine::Ref<engine::AudioSource> myAudioSource;
  engine::AssetRef<engine::AudioClipAsset> myAudioClip;
};

}  // namespace game
