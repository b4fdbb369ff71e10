// The renderer's meshes by name: its unit primitives, and the models a game adds at start. A mesh
// renderer names its model; the world renderer builds the mesh from here on first use.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/MeshData.h"

namespace engine {

// A unit primitive by name: "Box", "Plane", "Disc", "Cylinder", "Cone", "Sphere", "Capsule",
// "Torus" (a 1 x 1 box, a 1 x 1 plane, shapes 1 unit across; the capsule 2 units tall).
std::optional<MeshData> BuildPrimitive(std::string_view name);

class MeshLibrary {
 public:
  using Build = MeshData (*)();

  // The process's library, which every world renderer reads.
  static MeshLibrary& Instance();

  // Names a model; adding a name again replaces its builder. A model may not take a primitive's name.
  void Add(std::string_view name, Build build);
  // The model or primitive of the name; none for an unknown name.
  std::optional<MeshData> BuildMesh(std::string_view name) const;
  // Every name the library knows: the added models in the order added, then the primitives.
  std::vector<std::string_view> Names() const;

 private:
  struct Entry {
    std::string name;
    Build build = nullptr;
  };
  std::vector<Entry> m_models;
};

}  // namespace engine
