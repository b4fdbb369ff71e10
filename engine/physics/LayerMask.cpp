// A set of physics layers and its scene-field form.
#include "engine/physics/LayerMask.h"
#include "engine/physics/LayerMaskCodec.h"

#include "engine/core/Log.h"
#include "engine/physics/Layers.h"

namespace engine {

// Builds layer sets from indices or names and converts them to and from scene values. Names are
// resolved through the Layers table during the call and only bits are kept, so renaming a layer
// later does not alter an existing mask. FromNames skips an unknown name, whereas Read fails on
// one.
LayerMask LayerMask::FromLayer(int layer) {
  // The range check must precede the shift, which is undefined for a negative count or one of 32
  // and above.
  if (layer < 0 || layer >= Layers::kCount) return None();
  return LayerMask(1u << layer);
}

LayerMask LayerMask::FromNames(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  for (std::string_view name : names) {
    const int layer = Layers::NameToLayer(name);
    if (layer < 0) {
      Log::Warning("No layer is named \"", name, "\"; the mask leaves it out");
      continue;
    }
    mask = mask.With(layer);
  }
  return mask;
}

bool LayerMask::Contains(int layer) const {
  if (layer < 0 || layer >= Layers::kCount) return false;
  return (m_bits >> layer) & 1u;
}

bool FieldCodec<LayerMask>::Read(const Value& v, LayerMask& out, FieldReader&, std::string& error) {
  if (v.is_number_integer()) {
    const long long wide = v.get<long long>();
    if (wide < INT32_MIN || wide > static_cast<long long>(UINT32_MAX)) {
      return error = "layer bits out of 32-bit range", false;
    }
    // The cast wraps modulo 2^32, so -2 becomes 0xFFFFFFFE, every layer but 0.
    out = LayerMask(static_cast<uint32_t>(wide));
    return true;
  }
  if (!v.is_array()) return error = "expected layer bits or a list of layer names", false;
  LayerMask mask;
  for (const Value& item : v) {
    if (!item.is_string()) return error = "expected a layer name", false;
    const int layer = Layers::NameToLayer(item.get<std::string>());
    if (layer < 0) return error = "no layer named \"" + item.get<std::string>() + "\"", false;
    mask = mask.With(layer);
  }
  // Assigned only after every name has resolved, so a failed read leaves out as it was.
  out = mask;
  return true;
}

Value FieldCodec<LayerMask>::Write(const LayerMask& value, FieldWriter&) {
  // A mask holding layer 31 comes out negative, which Read maps back to the same bits.
  return static_cast<int32_t>(value.Bits());
}

}  // namespace engine
