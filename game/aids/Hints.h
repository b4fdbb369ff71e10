// The level's hint: the purse of hints kept in the store, the hint button that buys this level's
// hint for good, and the marker that walks the stored solution path one node per move in every
// later start of a level whose hint was bought.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class LocalizedText;
class Object;
}  // namespace engine

namespace game {

class Node;

class Hints : public engine::Component {
 public:
  // Moves the marker on to the next node of the path, once per resolution of the agent's node;
  // once the path is used up the marker stays where it is.
  void HintStep();
  // The hint button's press: counts it among the lifetime totals and spends a hint on this level.
  void HintStart();
  // Buys this level's hint with one from the purse, unless it is bought already or the purse is
  // empty. Only the store changes: the marker shows from the level's next start.
  void MinusTotalHint();
  // Grants the one-time bonus hint 0 to 3 (plusHintOnceOne to plusHintOnceFour), once over the
  // game's life; any other index does nothing. Bound to the controls where a player earns one.
  void PlusHintOnce(int index);
  // Writes the purse's defaults over absent keys: one hint, no bonus granted.
  void SetKeys();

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

 protected:
  // The level start: the purse's defaults, the button's label and lock, and the marker shown
  // when this level's hint was bought.
  void OnFirstEnable() override;

 private:
  bool IsBought() const;
  void ShowBoughtHint();
};

}  // namespace game
