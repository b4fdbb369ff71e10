// Writes a scene (a dormant one or the running one) as a scene file that reads back to the same
// objects. Ids are given in scene order and keys in a fixed order, and numbers are written so they
// read back exactly, so saving what was loaded from a saved file gives the same bytes. An object
// made from a template file is written as an instance of it with only its differences.
#pragma once

#include <string>

namespace engine {

class Scene;

class SceneWriter {
 public:
  // The scene file text of the scene.
  static std::string Write(const Scene& scene);
  // Writes that text to the file; on a fault logs one warning and returns false.
  static bool WriteFile(const Scene& scene, const std::string& path);
};

}  // namespace engine
