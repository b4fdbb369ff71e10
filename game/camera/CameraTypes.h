// Registers the camera rigs, the model turntables, the viewpoints, the board framing and the
// joystick relay, with their fields in declared order and their bindable operations.
#pragma once

#include <memory>

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace game {

// The camera's types in two steps, as every game module's: named first, then filled with fields
// once every module's types are named.
class CameraTypes {
 public:
  explicit CameraTypes(engine::TypeRegistry& registry);
  ~CameraTypes();
  CameraTypes(const CameraTypes&) = delete;
  CameraTypes& operator=(const CameraTypes&) = delete;

  // Adds the fields and operations; the types they name must all be named by then.
  void AddFields();

 private:
  struct Builders;
  std::unique_ptr<Builders> m_builders;
};

}  // namespace game
