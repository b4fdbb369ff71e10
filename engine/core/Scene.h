// A scene: the root objects of one level or menu, and the templates it instantiates from. The
// world holds the active scene and the persistent scene whose objects survive scene loads.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;
class World;

class Scene {
 public:
  Scene(World& world, std::string name, bool persistent = false);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return m_name; }
  World& GetWorld() const { return *m_world; }
  // Hooks run only for objects of a live scene; a scene being loaded is filled first.
  bool IsLive() const { return m_live; }
  bool IsPersistent() const { return m_persistent; }

  // Creates an object at the origin, under the parent when given (which must be of this scene).
  Object& CreateObject(std::string name, Object* parent = nullptr);
  // Creates a template root: kept aside, never active, copied by World::Instantiate.
  Object& CreateTemplate(std::string name);

  const std::vector<std::unique_ptr<Object>>& Roots() const { return m_roots; }
  std::vector<Object*> RootObjects() const;
  const std::vector<std::unique_ptr<Object>>& Templates() const { return m_templates; }
  Object* FindTemplate(std::string_view name) const;

 private:
  friend class World;
  friend class Object;

  World* m_world;  // not owned
  std::string m_name;
  bool m_live = false;
  bool m_persistent = false;
  std::vector<std::unique_ptr<Object>> m_roots;
  std::vector<std::unique_ptr<Object>> m_templates;
};

}  // namespace engine
