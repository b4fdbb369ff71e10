// The animation pass of one world.
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"

namespace engine {

AnimationSystem::AnimationSystem(World& world) : m_world(world) {
  m_world.AddSystem(FrameSlot::Animation, [this] { Run(); });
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
