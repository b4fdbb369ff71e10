// The board's graph side: node lookups, the start of the reveal, the goal marker, and the
// resolution of the agent's node.
#include "game/board/Board.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/Tween.h"
#include "game/aids/AreasManager.h"
#include "game/board/DoorAnimation.h"
#include "game/board/EnemyManager.h"
#include "game/board/Node.h"
#include "game/board/PlayerMover.h"
#include "game/board/Utility.h"
#include "game/enemies/EnemyMover.h"
#include "game/progress/Tasks.h"

namespace game {

Node* Board::PlayerNode() const { return m_playerNode.Get(); }
Node* Board::GoalNode() const { return m_goalNode.Get(); }
Node* Board::AddLockPick() const { return m_addLockPicksNode.Get(); }

void Board::OnCreate() {
  myTasks = GetWorld().FindComponent<Tasks>();
  m_player = GetWorld().FindComponent<PlayerMover>();
  GetNodeList();
  m_goalNode = FindGoalNode();
  CollectDoors();
}

void Board::CollectDoors() {
  m_allDoors.clear();
  for (const auto& door : doorsKeyOne) m_allDoors.push_back(door);
  for (const auto& door : doorsKeyTwo) m_allDoors.push_back(door);
  if (myDoorQTEOne) m_allDoors.push_back(myDoorQTEOne);
  if (myDoorQTETwo) m_allDoors.push_back(myDoorQTETwo);
}

void Board::GetNodeList() {
  m_allNodes.clear();
  for (Node* node : GetWorld().FindComponents<Node>()) m_allNodes.emplace_back(node);
}

Node* Board::FindNodeAt(engine::Vector3 pos) const {
  const engine::Vector2 coordinate = Utility::Vector2Round({pos.x, pos.z});
  for (const engine::Ref<Node>& node : m_allNodes) {
    if (node && node->Coordinate() == coordinate) return node.Get();
  }
  return nullptr;
}

Node* Board::FindGoalNode() const {
  for (const engine::Ref<Node>& node : m_allNodes) {
    if (node && node->isLevelGoal) return node.Get();
  }
  return nullptr;
}

Node* Board::FindPlayerNode() const {
  if (!m_player || m_player->isMoving) return nullptr;
  return FindNodeAt(m_player->GetTransform().Position());
}

std::vector<EnemyManager*> Board::FindEnemiesAt(const Node* node) const {
  std::vector<EnemyManager*> found;
  for (EnemyManager* enemy : GetWorld().FindComponents<EnemyManager>()) {
    const EnemyMover* mover = enemy->GetEnemyMover();
    if (mover != nullptr && mover->CurrentNode() == node) found.push_back(enemy);
  }
  return found;
}

bool Board::FindAddPickLocksNode() const {
  return std::any_of(addLockpicksNodes.begin(), addLockpicksNodes.end(),
                     [this](const engine::Ref<Node>& node) { return node == m_playerNode; });
}

bool Board::FindSniperNods() {
  for (auto it = isSniperNodes.begin(); it != isSniperNodes.end(); ++it) {
    if (*it == m_playerNode) {
      PlayClipOnce(kPickupClip);
      isSniperNodes.erase(it);
      return true;
    }
  }
  return false;
}

void Board::InitBoard() {
  if (m_playerNode) m_playerNode->InitNode();
}

void Board::DrawGoal() {
  if (!goalPrefab || !m_goalNode) return;
  engine::Object* marker = GetWorld().Instantiate(*goalPrefab.Get(), m_goalNode->GetTransform().Position(),
                                                  engine::Quaternion::Identity());
  if (marker == nullptr) return;
  engine::ScaleFrom(*marker, engine::Vector3::Zero(), drawGoalTime, {.ease = drawGoalEaseType});
}

void Board::UpdatePlayerNode() {
  if (m_AreasManager) m_AreasManager->CheckAreasManagerPlayerNode(m_playerNode.Get());
  m_playerNode = FindPlayerNode();
  if (m_AreasManager) m_AreasManager->CheckAreasManagerPlayerNode(m_playerNode.Get());
}

void Board::PlayClipOnce(int clipIndex) {
  if (!myAudioSource) return;
  // A clip the level data left out plays nothing; the source says so in the log.
  const bool present = clipIndex >= 0 && clipIndex < static_cast<int>(myAudioClips.size());
  myAudioSource->PlayOneShot(present ? myAudioClips[clipIndex] : engine::AssetRef<engine::AudioClipAsset>{});
}

}  // namespace game
