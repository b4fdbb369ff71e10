// Registers the music player's and the sound effects' components, their fields in declared order
// and their bindable operations.
#pragma once

#include <memory>

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace game {

// Named first, filled with fields once every module's types are named, as every game module's.
class GameAudioTypes {
 public:
  explicit GameAudioTypes(engine::TypeRegistry& registry);
  ~GameAudioTypes();
  GameAudioTypes(const GameAudioTypes&) = delete;
  GameAudioTypes& operator=(const GameAudioTypes&) = delete;

  void AddFields();

 private:
  struct Builders;
  std::unique_ptr<Builders> m_builders;
};

}  // namespace game
