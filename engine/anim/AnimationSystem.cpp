// The animation pass of one world.
#include "engine/anim/AnimationSystem.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// The system of each live world; a system leaves the table when its world drops it, so a new
// world made at a dead one's address gets a system of its own.
std::unordered_map<const World*, AnimationSystem*>& Systems() {
  static std::unordered_map<const World*, AnimationSystem*> systems;
  return systems;
}

}  // namespace

AnimationSystem::~AnimationSystem() {
  const auto found = Systems().find(&m_world);
  if (found != Systems().end() && found->second == this) Systems().erase(found);
}

AnimationSystem& AnimationSystem::Of(World& world) {
  if (AnimationSystem* system = Find(world)) return *system;
  // The world's slot holds the only owner; a slot entry must be copyable, hence the shared owner.
  auto system = std::make_shared<AnimationSystem>(world);
  Systems()[&world] = system.get();
  world.AddSystem(FrameSlot::Animation, [system] { system->Run(); });
  return *system;
}

AnimationSystem* AnimationSystem::Find(const World& world) {
  const auto found = Systems().find(&world);
  return found == Systems().end() ? nullptr : found->second;
}

void AnimationSystem::Add(Animator& animator) {
  if (std::find(m_animators.begin(), m_animators.end(), &animator) == m_animators.end()) {
    m_animators.emplace_back(&animator);
  }
}

void AnimationSystem::Remove(Animator& animator) {
  // Cleared, not erased: a pass may be walking the list.
  for (Ref<Animator>& entry : m_animators) {
    if (entry == &animator) entry.Reset();
  }
}

void AnimationSystem::Run() {
  const float deltaTime = m_world.GetTime().DeltaTime();
  // By index: an animation event may enable another animator, which joins this pass.
  for (size_t i = 0; i < m_animators.size(); ++i) {
    Animator* animator = m_animators[i].Get();
    if (animator != nullptr && animator->IsActiveAndEnabled()) animator->Advance(deltaTime);
  }
  std::erase_if(m_animators, [](const Ref<Animator>& entry) { return entry.IsNone(); });
}

}  // namespace engine
