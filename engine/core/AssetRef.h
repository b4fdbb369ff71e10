// A field that names an asset (an audio clip, a text resource, a material) by its path in the
// data folder; the module that owns the asset kind loads it.
#pragma once

#include <string>

namespace engine {

struct AudioClipAsset {
  static constexpr const char* kKind = "audio clip";
};
struct TextAsset {
  static constexpr const char* kKind = "text";
};
struct MaterialAsset {
  static constexpr const char* kKind = "material";
};

template <class Kind>
struct AssetRef {
  std::string path;  // relative to the data folder; empty for none

  bool IsNone() const { return path.empty(); }
  explicit operator bool() const { return !path.empty(); }
  friend bool operator==(const AssetRef&, const AssetRef&) = default;
};

}  // namespace engine
