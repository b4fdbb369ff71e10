// Data files in the browser's storage.
#include "engine/prefs/BrowserDataFiles.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

// "%" and the line feed are written as "%25" and "%0A": the storage's own listing escapes a raw
// line feed the same way, and a literal "%" must not read back as one.
std::string Escape(std::string_view text) {
  std::string escaped;
  for (char c : text) {
    if (c == '%') {
      escaped += "%25";
    } else if (c == '\n') {
      escaped += "%0A";
    } else {
      escaped += c;
    }
  }
  return escaped;
}

std::string Unescape(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::string_view rest = text.substr(i, 3);
    if (rest == "%25" || rest == "%0A") {
      plain += rest == "%25" ? '%' : '\n';
      i += 2;
    } else {
      plain += text[i];
    }
  }
  return plain;
}

}  // namespace

bool BrowserDataFiles::Exists(std::string_view name) const { return Read(name).has_value(); }

std::optional<std::string> BrowserDataFiles::Read(std::string_view name) const {
  const auto entries = m_storage->Entries(name);
  if (!entries) return std::nullopt;
  for (const auto& [key, value] : *entries) {
    if (key == name) return Unescape(value);
  }
  return std::nullopt;
}

bool BrowserDataFiles::Write(std::string_view name, std::string_view text) {
  if (m_storage->Set(name, Escape(text))) return true;
  Log::Warning("The browser refused to keep ", name, "; it stays as it was");
  return false;
}

std::string BrowserDataFiles::Describe(std::string_view name) const {
  return "the browser's storage (" + std::string(name) + ")";
}

}  // namespace engine
