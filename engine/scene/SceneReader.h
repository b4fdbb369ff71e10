// Reads a scene file into a dormant scene, in steps the scene manager can spread over frames: read,
// parse, create every object, component and template instance (pass one), then set every field
// (pass two), so a reference may name an object that comes later in the file. A fault stops the
// read with one message naming the file, the object, the component and the field; the half-built
// scene is then thrown away, and whatever scene is running stays as it was.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Object;
class Scene;
class World;

class SceneReader {
 public:
  // `filePath` is read by ReadFile() and names the file in messages.
  SceneReader(World& world, std::string sceneName, std::string filePath);
  ~SceneReader();
  SceneReader(const SceneReader&) = delete;
  SceneReader& operator=(const SceneReader&) = delete;

  // The steps, in this order. Each returns false on a fault, and Error() then says what failed.
  bool ReadFile();
  // Takes the text in place of ReadFile().
  void SetText(std::string text);
  bool Parse();
  bool CreateObjects();
  bool SetFields();

  // "Cannot load <file>: <object>, <component>, <field>: <what is wrong>".
  const std::string& Error() const;
  // The filled scene once every step has succeeded; none otherwise.
  std::unique_ptr<Scene> TakeScene();

  // Every step at once. On a fault, logs the one warning and returns none.
  static std::unique_ptr<Scene> LoadFile(World& world, const std::string& sceneName, const std::string& path);
  static std::unique_ptr<Scene> LoadText(World& world, const std::string& sceneName, std::string text,
                                         const std::string& fileLabel);

  // Builds the template file as a template root of the scene, marked as its instances are; on a
  // fault returns none with the reason and writes no log line.
  static Object* ExpandTemplate(Scene& scene, std::string_view templateName, std::string& error);

 private:
  struct Build;
  std::unique_ptr<Build> m_build;
};

}  // namespace engine
