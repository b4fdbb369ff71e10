// How a layer mask field reads from and writes to scene data. Included where a LayerMask field is
// registered; without it the registry refuses the field at compile time.
#pragma once

#include "engine/core/FieldCodec.h"
#include "engine/physics/LayerMask.h"

namespace engine {

// A mask field reads a whole number (the bits; negative numbers as their 32-bit pattern, so -1 is
// every layer) or a list of layer names, and is written as the bits in a signed 32-bit number.
template <>
struct FieldCodec<LayerMask> : detail::PlainCopy<LayerMask> {
  static constexpr FieldType kType = FieldType::Int;
  static bool Read(const Value& v, LayerMask& out, FieldReader& reader, std::string& error);
  static Value Write(const LayerMask& value, FieldWriter& writer);
};

}  // namespace engine
