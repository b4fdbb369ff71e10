// A fresh folder for one test under $SIDESTEP_TEST_TMP (or /tmp), removed with everything in it at
// the end of the test, so the suite never touches a real user's files.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include <stdlib.h>

namespace testsupport {

class TempFolder {
 public:
  explicit TempFolder(std::string_view prefix) : TempFolder(prefix, SuiteFolder()) {}
  // A fresh folder under `base`, for a test that needs a place of its own choosing.
  TempFolder(std::string_view prefix, const std::filesystem::path& base) {
    std::filesystem::create_directories(base);
    std::string pattern = (base / (std::string(prefix) + "-XXXXXX")).string();
    // Without its own folder a test could touch files it does not own: stop the whole program.
    if (mkdtemp(pattern.data()) == nullptr) {
      std::perror(pattern.c_str());
      std::abort();
    }
    m_path = pattern;
  }
  ~TempFolder() {
    std::error_code error;
    std::filesystem::remove_all(m_path, error);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return m_path; }

 private:
  static std::filesystem::path SuiteFolder() {
    const char* root = std::getenv("SIDESTEP_TEST_TMP");
    return root != nullptr && root[0] != '\0' ? root : "/tmp";
  }

  std::filesystem::path m_path;
};

}  // namespace testsupport
