// What the compiler asks of a level's proof before it writes the scene: the hint's path and the
// move budget, filled from a shortest win. The solver provides the proof; the compiler only knows
// this interface, so it builds without the solver.
#pragma once

#include <optional>

#include "tools/levelc/LevelSource.h"

namespace levelc {

class LevelAids {
 public:
  virtual ~LevelAids() = default;
  // Fills the hint path when the source gives none and each "moves margin" budget; the error when
  // the level cannot be won, so no level ships without a proof.
  virtual std::optional<LevelError> Fill(LevelSource& level) const = 0;
};

}  // namespace levelc
