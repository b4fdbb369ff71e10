// The fixed-decimal text form shared by vectors and quaternions in log lines.
#pragma once

#include <initializer_list>
#include <string>

namespace engine {

// "(a, b, c)" with each component at the given number of decimals; a value that rounds to zero
// prints without a minus sign ("0.00", never "-0.00").
std::string FormatComponents(std::initializer_list<float> components, int decimals);

}  // namespace engine
