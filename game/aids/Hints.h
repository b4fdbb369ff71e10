// The level's hint: a marker that walks the stored solution path one node per move once the
// player has bought the level's hint. The purchase and the hint button come with the hints' own
// work; for now it carries the fields the level data sets and the step the board drives.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/board/HintGuide.h"

namespace engine {
class Button;
class LocalizedText;
class Object;
}  // namespace engine

namespace game {

class Node;

class Hints : public HintGuide {
 public:
  bool IsShowing() const override { return hintsEnabled; }
  // Moves the marker on to the next node of the path, once per resolution of the agent's node;
  // once the path is used up the marker stays where it is.
  void HintStep() override;
  // Appends the node to hintTempNodes.
  void RecordStep(Node* node) override;

  static constexpr float kStepSeconds = 1.0f;

  // Fields, in declared order.
  bool hintsEnabled = false;
  std::string prefix;
  engine::Ref<engine::Object> sphere;
  std::vector<engine::Ref<Node>> hintNodes;
  std::vector<engine::Ref<Node>> hintTempNodes;
  int hintsIndex = 0;
  int totalHint = 0;
  std::string keyLevel;
  engine::Ref<engine::Button> buttonHint;
  engine::Ref<engine::LocalizedText> buttonHintText;  // parameter "remainHints"
  std::vector<engine::Ref<engine::Object>> deactivateTargets;
  std::string plusHintOnceOne = "plusHintOnceOne";
  std::string plusHintOnceTwo = "plusHintOnceTwo";
  std::string plusHintOnceThree = "plusHintOnceThree";
  std::string plusHintOnceFour = "plusHintOnceFour";
};

}  // namespace game
