// Fonts read once by path.
#include "engine/ui/FontCache.h"

#include <map>
#include <optional>

#include "engine/core/Log.h"
#include "engine/font/Font.h"

namespace engine {

// Looks a font up by file and loads it on first request; the static map's nodes don't move when
// more are added, so returned pointers stay valid for the rest of the run.
const Font* FontCache::Get(const std::string& path) {
  static std::map<std::string, std::optional<Font>> fonts;
  const std::string file = path.empty() ? DefaultFontPath() : path;
  auto found = fonts.find(file);
  if (found == fonts.end()) {
    auto warn = [](std::string_view message) { Log::Warning(message, "; text is measured by estimate"); };
    found = fonts.emplace(file, Font::Load(file, warn)).first;
  }
  return found->second ? &*found->second : nullptr;
}

}  // namespace engine
