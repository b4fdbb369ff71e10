// The animation pass of one world: advances every enabled animator in the frame's animation slot,
// after routines and before trigger volumes. A module of the world: world.Module<AnimationSystem>(),
// made when the first animator is enabled.
#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Animator;
class World;

class AnimationSystem {
 public:
  AnimationSystem(const AnimationSystem&) = delete;
  AnimationSystem& operator=(const AnimationSystem&) = delete;

  // Animators advance in the order they were enabled.
  void Add(Animator& animator);
  void Remove(Animator& animator);
  // Advances every enabled animator by the frame's scaled duration.
  void Run();

 private:
  friend class World;
  // Adds the pass to the world's animation slot.
  explicit AnimationSystem(World& world);

  World& m_world;                          // not owned: the world that owns this system
  std::vector<Ref<Animator>> m_animators;  // none where one was removed during a pass
};

}  // namespace engine
