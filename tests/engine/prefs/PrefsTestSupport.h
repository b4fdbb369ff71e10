// Helpers for the preference store tests: a private temporary folder, a file's bytes, a recorder of warnings.
#pragma once

#include "tests/support/TempFolder.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/PreferenceStore.h"

namespace engine::testing {

// A fresh folder for one test, removed at its end.
class TempFolder : public testsupport::TempFolder {
 public:
  TempFolder() : testsupport::TempFolder("prefs") {}
};

// Every byte of the file; empty when it cannot be read.
inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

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
