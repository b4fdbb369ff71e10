// The aids a level's proof gives the compiler: the hint's path is the agent's way along a shortest
// win (taking the briefcases its tasks ask for), and a move budget written as a margin is that
// win's length plus the margin. A level the solver cannot win fails to compile with the reason.
#pragma once

#include "tools/levelc/LevelAids.h"

namespace solver {

class SolvedAids : public levelc::LevelAids {
 public:
  std::optional<levelc::LevelError> Fill(levelc::LevelSource& level) const override;
};

}  // namespace solver
