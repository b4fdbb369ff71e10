// A program run through the shell, and the tests' artefact folder.
#include "tests/support/ProgramRun.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace testsupport {

// Runs a command through the shell, collects its output and exit status, and reads back the
// picture it saved. The old screenshot is removed first, so that an earlier run's picture is not
// taken for this one's. A home folder made here lasts for this call only and is removed on both
// ways out, while a dataHome given by the caller is left in place.
ProgramRun ProgramRun::Run(const std::string& command, const std::string& screenshot,
                           const std::string& dataHome) {
  std::error_code error;
  std::string home = dataHome;
  if (home.empty()) {
    const char* tmp = std::getenv("SIDESTEP_TEST_TMP");
    std::string pattern =
        std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/sidestep-home-XXXXXX";
    // mkdtemp writes the real name over the X's, so pattern holds the new path afterwards; on
    // failure home stays empty.
    if (mkdtemp(pattern.data()) != nullptr) home = pattern;
  }
  std::filesystem::remove(screenshot, error);
  // A test of its own may be the first to save into the artefact folder of a fresh build.
  if (const auto folder = std::filesystem::path(screenshot).parent_path(); !folder.empty())
    std::filesystem::create_directories(folder, error);
  ProgramRun run;
  FILE* pipe = popen(("XDG_DATA_HOME='" + home + "' " + command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) {
    if (dataHome.empty() && !home.empty()) std::filesystem::remove_all(home, error);
    return run;
  }
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) run.output += buffer;
  // Waits for the command to end, so the screenshot is read only after that.
  const int status = pclose(pipe);
  // The exit code has a meaning only after a normal exit, hence the test first.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.image = engine::Picture::ReadPng(screenshot);
  if (dataHome.empty() && !home.empty()) std::filesystem::remove_all(home, error);
  return run;
}

std::string ProgramRun::ArtifactFolder(std::string_view fallback) {
  const char* folder = std::getenv("SIDESTEP_ARTIFACT_DIR");
  // A variable set to nothing counts as unset. The folder is only named here; Run creates it when
  // a screenshot goes there.
  if (folder != nullptr && *folder != '\0') return folder;
  const char* tmp = std::getenv("SIDESTEP_TEST_TMP");
  return std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/" + std::string(fallback);
}

}  // namespace testsupport
