// Fonts read once by path.
#include "engine/ui/FontCache.h"

#include <map>
#include <optional>

#include "engine/core/DataPath.h"
#include "engine/core/Log.h"
#include "engine/font/Font.h"

namespace engine {

// Finds fonts in two steps, each remembered for the whole run: a label's font name leads to a
// file, and the file to a loaded font. Names that resolve to the same file therefore share one
// font.
const std::string& FontCache::FileOf(const std::string& font) {
  static std::map<std::string, std::string, std::less<>> files;  // by the label's font
  auto found = files.find(font);
  if (found != files.end()) return found->second;
  std::string file = DefaultFontPath();
  if (font == DefaultFontPath(FontStyle::Regular) || font == DefaultFontPath(FontStyle::Bold)) {
    file = font;
  } else if (!font.empty()) {
    file = DataPath::Resolve(DataPath::Folder(), font, "Font", "the label uses DejaVu Sans").value_or(file);
  }
  return files.emplace(font, std::move(file)).first->second;
}

const Font* FontCache::Get(const std::string& font) {
  static std::map<std::string, std::optional<Font>> fonts;  // by file
  const std::string& file = FileOf(font);
  auto found = fonts.find(file);
  if (found == fonts.end()) {
    auto warn = [](std::string_view message) { Log::Warning(message, "; text is measured by estimate"); };
    // A failed load is stored as an empty optional, so later calls find the entry and neither read
    // nor warn again.
    found = fonts.emplace(file, Font::Load(file, warn)).first;
  }
  // Map entries stay put when others are added, so the pointer remains valid.
  return found->second ? &*found->second : nullptr;
}

}  // namespace engine
