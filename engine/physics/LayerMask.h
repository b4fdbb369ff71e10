// A set of physics layers, one bit per layer index, as ray tests take it. Scene data writes a mask
// as a whole number of bits (-1 for every layer) or as a list of layer names.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>


namespace engine {

class LayerMask {
 public:
  // No layers.
  constexpr LayerMask() = default;
  constexpr explicit LayerMask(uint32_t bits) : m_bits(bits) {}

  static constexpr LayerMask All() { return LayerMask(0xFFFFFFFFu); }
  static constexpr LayerMask None() { return LayerMask(); }
  // The one layer; none for an index outside 0..31.
  static LayerMask FromLayer(int layer);
  // The named layers; a name the layer table does not know is skipped with a log line.
  static LayerMask FromNames(std::initializer_list<std::string_view> names);

  constexpr uint32_t Bits() const { return m_bits; }
  // Whether the layer is in the set; never for an index outside 0..31.
  bool Contains(int layer) const;
  LayerMask With(int layer) const { return *this | FromLayer(layer); }

  friend constexpr LayerMask operator|(LayerMask a, LayerMask b) { return LayerMask(a.m_bits | b.m_bits); }
  friend constexpr bool operator==(LayerMask a, LayerMask b) = default;

 private:
  uint32_t m_bits = 0;
};

}  // namespace engine
