// Template files read and parsed once per load.
#include "engine/scene/TemplateLibrary.h"

#include "engine/scene/DataPaths.h"
#include "engine/scene/JsonText.h"

namespace engine {
namespace {

// A template's name is a plain file name, or one folder and a plain name within it
// ("menu/SettingsRows"), so each screen's templates can keep a folder of their own.
bool IsTemplateName(std::string_view name) {
  const std::size_t slash = name.find('/');
  if (slash == std::string_view::npos) return DataPaths::IsPlainName(name);
  return DataPaths::IsPlainName(name.substr(0, slash)) && DataPaths::IsPlainName(name.substr(slash + 1));
}

}  // namespace

// Loads template documents by name on first request and then answers from a cache keyed by that
// name, keeping failures as well as parsed documents.
TemplateLibrary::TemplateLibrary(std::string folder)
    : m_folder(folder.empty() ? DataPaths::TemplatesFolder() : std::move(folder)) {}

std::string TemplateLibrary::PathOf(std::string_view name) const {
  return m_folder + "/" + std::string(name) + ".json";
}

const Value* TemplateLibrary::Find(std::string_view name, std::string& error) {
  auto found = m_entries.find(name);
  if (found == m_entries.end()) {
    auto entry = std::make_unique<Entry>();
    const std::string path = PathOf(name);
    std::string text;
    if (!IsTemplateName(name)) {
      entry->error = "\"" + std::string(name) + "\" is not a template name";
    } else if (!DataPaths::ReadText(path, text)) {
      entry->error = "no template file " + path;
    } else if (std::string syntax; !ParseJson(text, entry->document, syntax)) {
      entry->error = path + ": " + syntax;
    }
    found = m_entries.emplace(std::string(name), std::move(entry)).first;
  }
  if (!found->second->error.empty()) {
    error = found->second->error;
    return nullptr;
  }
  return &found->second->document;
}

}  // namespace engine
