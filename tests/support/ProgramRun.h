// Runs one of the game's programs as a person would, for the front-end tests: its exit status,
// everything it printed, and the screenshot it was asked to save; and the folder where the tests
// keep their screenshots for a person to look at.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Picture.h"

namespace testsupport {

class ProgramRun {
 public:
  // Runs the shell command (standard error joined to the output) after removing `screenshot` and
  // making its folder, then reads the screenshot back; status -1 when the program could not run or
  // did not exit. The program keeps its store in `dataHome` (its XDG_DATA_HOME), or, when that is
  // empty, in a fresh folder removed afterwards: no run reads another's progress or the user's.
  static ProgramRun Run(const std::string& command, const std::string& screenshot,
                        const std::string& dataHome = "");
  // $SIDESTEP_ARTIFACT_DIR, or a folder named `fallback` under $SIDESTEP_TEST_TMP (or /tmp).
  static std::string ArtifactFolder(std::string_view fallback);

  int status = -1;
  std::string output;
  std::optional<engine::Picture> image;
};

}  // namespace testsupport
