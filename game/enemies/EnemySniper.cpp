// The marksman's step: the open part of its line, its ray and the shot at the agent.
#include "game/enemies/EnemySniper.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/board/Board.h"
#include "game/board/EnemyManager.h"
#include "game/board/GameManager.h"
#include "game/board/Node.h"
#include "game/board/PlayerManager.h"

namespace game {

// Each SniperStep() first rebuilds the open part of the line from the board's restricted nodes,
// then looks for the agent in it. Off the open part, only the ray is set; at index 0 the ray is
// merely aimed; further out, the nearest living enemy before the agent stops the ray, or the agent
// is shot. Indexes and ray lengths count along myActiveNodes, so that list must be built before
// the rest runs.
bool EnemySniper::CheckNode(const Node* checkNode, const std::vector<engine::Ref<Node>>& checkedArray) {
  return checkNode != nullptr &&
         std::find(checkedArray.begin(), checkedArray.end(), checkNode) != checkedArray.end();
}

void EnemySniper::SniperStep() {
  CreateNodes();
  engine::Log::Info("Старт снайпер степа");
  playerNode = myBoard ? myBoard->PlayerNode() : nullptr;
  if (!CheckNode(playerNode.Get(), myActiveNodes)) {
    JustCheckEnemies();
    engine::Log::Info("Игрока нету в нодах");
    return;
  }
  engine::Log::Info("Игрок найден в снайперских нодах");
  for (int i = 0; i < static_cast<int>(myActiveNodes.size()); ++i) {
    if (myActiveNodes[i] != playerNode) continue;
    playerNodeIndex = i;
    engine::Log::Info("Нашли индекс ноды игрок, это индекс ", i, "   нода ", myActiveNodes[i].Get());
    if (i == 0) {
      // The marksman does not fire at the node beside its post: it only aims its ray there.
      engine::Log::Info("Игрок закончил игру смертью");
      SetRayLength(0);
    } else {
      CheckEnemies();
    }
  }
}

// Index 0 is left out to match SniperStep(), which does not shoot there.
std::vector<Node*> EnemySniper::FiringNodes() const {
  std::vector<Node*> nodes;
  for (size_t i = 1; i < myActiveNodes.size(); ++i) {
    if (Node* node = myActiveNodes[i].Get()) nodes.push_back(node);
  }
  return nodes;
}

void EnemySniper::CreateNodes() {
  myNonActiveNodes.clear();
  myActiveNodes.clear();
  restrictedNodesFromBoard = myBoard ? myBoard->RestrictedNodes() : std::vector<engine::Ref<Node>>{};
  const int count = static_cast<int>(allNodes.size());
  for (int i = 0; i < count; ++i) {
    const Node* node = allNodes[i].Get();
    // A cut starts only at two restricted entries in a row: with B and C restricted in A, B, C, D,
    // the open part is A and the rest is cut off.
    if (CheckNode(node, restrictedNodesFromBoard) && !CheckNode(node, myNonActiveNodes) && i + 1 < count &&
        CheckNode(allNodes[i + 1].Get(), restrictedNodesFromBoard)) {
      engine::Log::Info(
          "Restricted Node найдена, добавляем ее в NonActive и все ноды последующие за ней тоже");
      for (int j = i; j < count; ++j) {
        if (!CheckNode(allNodes[j].Get(), myNonActiveNodes)) myNonActiveNodes.push_back(allNodes[j]);
      }
      return;
    }
    // Empty entries and repeats are skipped, so the agent's node matches at one index at most.
    if (node != nullptr && !CheckNode(node, myActiveNodes) && !CheckNode(node, myNonActiveNodes)) {
      myActiveNodes.push_back(allNodes[i]);
    }
  }
}

void EnemySniper::SetRayLength(int index) {
  if (sniperRay) sniperRay->GetTransform().SetLocalScale({1, 1, static_cast<float>(index + 1)});
}

bool EnemySniper::HasLivingEnemy(const Node* node, bool logDead) const {
  if (!myBoard) return false;
  for (const EnemyManager* enemy : myBoard->FindEnemiesAt(node)) {
    if (!enemy->IsDead()) return true;
    if (logDead) engine::Log::Info("BREAK BREAK --- IS DEAD");
  }
  return false;
}

bool EnemySniper::CheckEnemies() {
  engine::Log::Info("CheckEnemies");
  // Stops short of the agent's own index, so an enemy sharing its node gives no cover. With the
  // agent at 3 and a living enemy at 1, the ray gets length 2 and no shot is fired.
  for (int i = 0; i < playerNodeIndex && i < static_cast<int>(myActiveNodes.size()); ++i) {
    if (HasLivingEnemy(myActiveNodes[i].Get(), true)) {
      engine::Log::Info("Найдены враги, на индексе ", i);
      SetRayLength(i);
      return true;
    }
  }
  engine::Log::Info("Враги на наодах не найдены, луз");
  ShootAgent(playerNodeIndex);
  return false;
}

void EnemySniper::ShootAgent(int index) {
  // An agent on the goal has won: the marksman's shot would end the won level as lost as well.
  if (myGM && myGM->IsWinner()) return;
  SetRayLength(index);
  if (myGM) myGM->LoseLevel();
  if (myPM) myPM->Die();
}

bool EnemySniper::JustCheckEnemies() {
  engine::Log::Info("JustCheckEnemies");
  for (int i = 0; i < static_cast<int>(myActiveNodes.size()); ++i) {
    if (HasLivingEnemy(myActiveNodes[i].Get(), false)) {
      SetRayLength(i);
      return true;
    }
  }
  // With no living enemy the ray spans the open part: 4 nodes give index 3 and length 4. An empty
  // list is caught first, as size minus one would shrink the ray to 0.
  SetRayLength(myActiveNodes.empty() ? 0 : static_cast<int>(myActiveNodes.size()) - 1);
  return false;
}

}  // namespace game
