// Helpers for the preference store tests: a private temporary folder and a recorder of warnings.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/PreferenceStore.h"

namespace engine::testing {

// A fresh folder under $SIDESTEP_TEST_TMP (or /tmp), removed with everything in it at the end of the test.
class TempFolder {
public:
  TempFolder() {
    const char* root = std::getenv("SIDESTEP_TEST_TMP");
    std::filesystem::path base = root != nullptr && root[0] != '\0' ? root : "/tmp";
    std::filesystem::create_directories(base);
    std::string pattern = (base / "prefs-XXXXXX").string();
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
  std::filesystem::path m_path;
};

// Collects every warning line a store gives.
class WarningLog {
public:
  PreferenceWarn Sink() {
    return [this](std::string_view line) { m_lines.emplace_back(line); };
  }
  const std::vector<std::string>& Lines() const { return m_lines; }

private:
  std::vector<std::string> m_lines;
};

}  // namespace engine::testing
