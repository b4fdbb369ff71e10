// The rifle's shot at one target node.
#include "game/enemies/SniperAttack.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/board/Board.h"
#include "game/board/EnemyManager.h"
#include "game/board/Node.h"
#include "game/board/PlayerInput.h"
#include "game/enemies/EnemyMover.h"

namespace game {

// One shot runs from button to panel: the button is used up, the enemies on the node of the same
// index play their death triggers and die, then the agent gets its input back and the panel
// closes. The sound plays only if the node holds an enemy.
void SniperAttack::KillTarget(int index) {
  const bool hasButton = index >= 0 && index < static_cast<int>(shootButtons.size());
  const bool hasTarget = index >= 0 && index < static_cast<int>(shootNodes.size());
  if (!hasButton && !hasTarget)
    engine::Log::Warning("SNIPER Error: no target number ", index, "; the shot misses");
  if (hasButton && shootButtons[index]) shootButtons[index]->SetInteractable(false);
  const Node* target = hasTarget ? shootNodes[index].Get() : nullptr;
  if (target != nullptr && myBoard) {
    const std::vector<EnemyManager*> found = myBoard->FindEnemiesAt(target);
    if (!found.empty() && myAudioSource) myAudioSource->PlayOneShot(myAudioClip);
    // The refs are gathered before the first Die(), and each is tested in the loop, so one that
    // reads as empty by its turn is skipped.
    std::vector<engine::Ref<EnemyManager>> enemies(found.begin(), found.end());
    for (const engine::Ref<EnemyManager>& enemy : enemies) {
      if (!enemy) continue;
      if (Mover* mover = enemy->GetEnemyMover()) {
        if (mover->animPolice) mover->animPolice->SetTrigger("IsDead");
        if (mover->animEnemyTwo) mover->animEnemyTwo->SetTrigger("IsDead");
      }
      enemy->Die();
    }
  }
  // Reached after a miss too, so a bad index cannot leave the panel open.
  if (myPlayerInput) myPlayerInput->InputEnabled(true);
  if (sniperUI) sniperUI->SetActive(false);
}

}  // namespace game
