// The renderer's library of meshes by name, and its unit primitives.
#include "engine/render/MeshLibrary.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/MeshBuilder.h"

namespace engine {
namespace {

// Turns a name into freshly built mesh data, trying the added models first and the built-in shapes
// after them. Nothing is kept between calls, so each successful lookup runs its builder again.
// This list reserves the built-in names and ends Names, while BuildPrimitive compares names by
// itself, so a new shape needs an entry in both.
constexpr std::string_view kPrimitives[] = {"Box",  "Plane",  "Disc",    "Cylinder",
                                            "Cone", "Sphere", "Capsule", "Torus"};

bool IsPrimitive(std::string_view name) {
  return std::find(std::begin(kPrimitives), std::end(kPrimitives), name) != std::end(kPrimitives);
}

}  // namespace

std::optional<MeshData> BuildPrimitive(std::string_view name) {
  MeshBuilder b;
  // The torus reaches 0.4 + 0.1 = 0.5 from its centre, matching the 0.5 radius of the other round
  // shapes.
  if (name == "Box")
    b.AddBox(Vector3::One());
  else if (name == "Plane")
    b.AddPlane(1, 1);
  else if (name == "Disc")
    b.AddDisc(0.5f);
  else if (name == "Cylinder")
    b.AddCylinder(0.5f, 1);
  else if (name == "Cone")
    b.AddCone(0.5f, 1);
  else if (name == "Sphere")
    b.AddSphere(0.5f);
  else if (name == "Capsule")
    b.AddCapsule(0.5f, 2);
  else if (name == "Torus")
    b.AddTorus(0.4f, 0.1f);
  else
    return std::nullopt;
  return b.Build();
}

MeshLibrary& MeshLibrary::Instance() {
  static MeshLibrary library;
  return library;
}

void MeshLibrary::Add(std::string_view name, Build build) {
  if (build == nullptr || name.empty() || IsPrimitive(name)) {
    Log::Warning("MeshLibrary: the model \"", name, "\" is refused (no builder, no name or a primitive's name)");
    return;
  }
  for (Entry& entry : m_models) {
    if (entry.name == name) {
      // Replacing in place keeps the name's position in Names.
      entry.build = build;
      return;
    }
  }
  m_models.push_back({std::string(name), build});
}

std::optional<MeshData> MeshLibrary::BuildMesh(std::string_view name) const {
  for (const Entry& entry : m_models) {
    if (entry.name == name) return entry.build();
  }
  return BuildPrimitive(name);
}

// The views point into the stored names, so they may dangle once Add appends an entry and the
// vector moves its strings.
std::vector<std::string_view> MeshLibrary::Names() const {
  std::vector<std::string_view> names;
  for (const Entry& entry : m_models) names.push_back(entry.name);
  for (std::string_view primitive : kPrimitives) names.push_back(primitive);
  return names;
}

}  // namespace engine
