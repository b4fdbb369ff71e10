// The hint purse, the purchase of a level's hint and the marker's walk along its solution path.
#include "game/aids/Hints.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/l10n/LocalizedText.h"
#include "engine/prefs/Preferences.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/board/Node.h"
#include "game/progress/PreferenceKeys.h"

namespace game {

namespace {

// A level's hint key holds 1 once its hint is bought.
constexpr int kBought = 1;

engine::PreferenceStore& Store() { return engine::Preferences::Store(); }

}  // namespace

// The order matters: the level's key must exist before IsBought reads it, and the defaults must be
// written before the purse is read, so that a first start sees the starting hint rather than an
// absent key.
void Hints::OnFirstEnable() {
  const std::string& sceneName = GetWorld().ActiveScene().Name();
  // An unnamed scene keeps the prefix already set on the component.
  if (!sceneName.empty()) prefix = sceneName;
  keyLevel = HintKey(prefix);
  SetKeys();
  totalHint = Store().GetInt(kHintPurse);
  if (buttonHintText) buttonHintText->SetStringParameter("remainHints", std::to_string(totalHint));
  if (totalHint <= 0 && buttonHint) buttonHint->SetInteractable(false);
  // A bought hint takes precedence over the purse: the button is locked even with hints left, and
  // the return keeps the marker from being hidden again below.
  if (IsBought()) {
    ShowBoughtHint();
    return;
  }
  if (sphere) sphere->SetActive(false);
  hintsEnabled = false;
}

void Hints::ShowBoughtHint() {
  if (buttonHint) buttonHint->SetInteractable(false);
  if (sphere) sphere->SetActive(true);
  hintsEnabled = true;
  for (const engine::Ref<engine::Object>& target : deactivateTargets) {
    if (target) target->SetActive(false);
  }
}

bool Hints::IsBought() const { return Store().GetInt(keyLevel) == kBought; }

void Hints::SetKeys() { WriteHintDefaults(Store()); }

void Hints::HintStart() {
  PreferenceAdd(Store(), kTotalHintsUsed, 1);
  MinusTotalHint();
}

void Hints::MinusTotalHint() {
  const int owned = Store().GetInt(kHintPurse);
  // Keeps a level from being charged twice: with 3 hints, the first press marks the level and
  // leaves 2, and a second press returns here with 2 still owned.
  if (IsBought()) return;
  if (owned <= 0) {
    engine::Log::Info("Can't Activate");
    return;
  }
  Store().SetInt(keyLevel, kBought);
  Store().SetInt(kHintPurse, owned - 1);
}

void Hints::PlusHintOnce(int index) {
  const std::string* const keys[] = {&plusHintOnceOne, &plusHintOnceTwo, &plusHintOnceThree,
                                     &plusHintOnceFour};
  // Guards the array access; index 0 picks plusHintOnceOne and 3 picks plusHintOnceFour.
  if (index < 0 || index >= static_cast<int>(std::size(keys))) return;
  GrantBonusHint(Store(), *keys[index]);
}

void Hints::HintStep() {
  const bool onPath = hintsIndex >= 0 && hintsIndex < static_cast<int>(hintNodes.size());
  // The bounds test comes first, so the short circuit keeps the node list from being indexed
  // outside its range.
  if (onPath && sphere && hintNodes[hintsIndex]) {
    const Node& node = *hintNodes[hintsIndex];
    const engine::Vector3 target = node.GetTransform().Position();
    const engine::Vector3 from = sphere->GetTransform().Position();
    engine::Log::Info("Hint marker to ", static_cast<const engine::Component*>(&node));
    // The marker keeps its own height above the board.
    engine::MoveTo(*sphere, {target.x, from.y, target.z}, kStepSeconds, {.ease = engine::EaseType::OutExpo});
  }
  // Advances even when nothing moved, so an empty path entry still uses up its step and later
  // nodes stay in time with the agent's moves. With three nodes, calls one to three use indices 0
  // to 2, and later calls only count on.
  ++hintsIndex;
}

}  // namespace game
