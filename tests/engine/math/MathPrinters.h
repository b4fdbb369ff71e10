// Lets test failures show vectors, quaternions and colours in their readable text form.
#pragma once

#include <ostream>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

inline void PrintTo(const Vector2& v, std::ostream* out) { *out << ToString(v); }
inline void PrintTo(const Vector3& v, std::ostream* out) {
  // Nine digits: the log form's two decimals would hide what the 1e-5 tolerance cares about.
  out->precision(9);
  *out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline void PrintTo(const Quaternion& q, std::ostream* out) { *out << ToString(q); }
inline void PrintTo(const Color& c, std::ostream* out) {
  *out << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

}  // namespace engine
