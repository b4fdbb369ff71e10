// Data files in memory.
#include "engine/prefs/MemoryDataFiles.h"

namespace engine {

bool MemoryDataFiles::Exists(std::string_view name) const { return m_files.find(name) != m_files.end(); }

std::optional<std::string> MemoryDataFiles::Read(std::string_view name) const {
  // The map's std::less<> compares the view directly, so no temporary string is built.
  auto found = m_files.find(name);
  if (found == m_files.end()) return std::nullopt;
  return found->second;
}

bool MemoryDataFiles::Write(std::string_view name, std::string_view text) {
  // Both views are copied, so the caller's buffers may go; a second write under a name replaces
  // its text.
  m_files.insert_or_assign(std::string(name), std::string(text));
  return true;
}

std::string MemoryDataFiles::Describe(std::string_view name) const { return "memory:" + std::string(name); }

}  // namespace engine
