// The table of physics layer names.
#include "engine/physics/Layers.h"

#include <array>

#include "engine/core/Log.h"

namespace engine {
namespace {

using NameTable = std::array<std::string, Layers::kCount>;

// Keeps one name per layer index in a single table that lookups scan from index 0, so the lowest
// index wins when two layers share a name.
NameTable BuiltInNames() {
  NameTable names;
  names[0] = "Default";
  names[2] = "Ignore Raycast";
  names[5] = "UI";
  return names;
}

NameTable& Names() {
  // Built on the first call, so code running during static initialisation can already use it.
  static NameTable names = BuiltInNames();
  return names;
}

}  // namespace

int Layers::NameToLayer(std::string_view name) {
  // Unnamed layers hold empty strings, so without this check an empty name would match one, index
  // 1 in the built-in table.
  if (name.empty()) return -1;
  const NameTable& names = Names();
  for (int layer = 0; layer < kCount; ++layer) {
    if (names[layer] == name) return layer;
  }
  return -1;
}

const std::string& Layers::LayerToName(int layer) {
  static const std::string kNone;
  // The reference points into the table, so a later SetName or ResetNames changes the text it
  // shows.
  return layer >= 0 && layer < kCount ? Names()[layer] : kNone;
}

void Layers::SetName(int layer, std::string name) {
  if (layer < 0 || layer >= kCount) {
    Log::Warning("Cannot name layer ", layer, " \"", name, "\": layers are numbered 0 to 31");
    return;
  }
  Names()[layer] = std::move(name);
}

void Layers::ResetNames() { Names() = BuiltInNames(); }

}  // namespace engine
