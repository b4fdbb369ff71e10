// The animation pass of one world: advances every enabled animator in the frame's animation slot,
// after routines and before trigger volumes.
#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Animator;
class World;

class AnimationSystem {
 public:
  explicit AnimationSystem(World& world) : m_world(world) {}
  ~AnimationSystem();
  AnimationSystem(const AnimationSystem&) = delete;
  AnimationSystem& operator=(const AnimationSystem&) = delete;

  // The world's animation system, made and added to its animation slot on first use.
  static AnimationSystem& Of(World& world);
  // The world's animation system, or none if no animator has asked for one yet.
  static AnimationSystem* Find(const World& world);

  // Animators advance in the order they were enabled.
  void Add(Animator& animator);
  void Remove(Animator& animator);
  // Advances every enabled animator by the frame's scaled duration.
  void Run();

 private:
  World& m_world;  // not owned: the world that owns this system through its animation slot
  std::vector<Ref<Animator>> m_animators;  // none where one was removed during a pass
};

}  // namespace engine
