// Fuzz target: any bytes as a translation table and as a text with parameters; nothing may crash.
#include "engine/l10n/ReplaceParameters.h"
#include "engine/l10n/TranslationTable.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const engine::TranslationTable table =
      engine::TranslationTable::Parse(text, [](std::string_view warning) { Check(!warning.empty()); });

  for (int i = 0; i < table.LanguageCount(); ++i) {
    Check(!table.LanguageCode(i).empty());
    Check(table.IndexOfLanguage(table.LanguageCode(i)) == i);
  }
  Check(table.LanguageCode(table.LanguageCount()).empty());

  // The first cell of the second line is a likely key; every language is asked for it.
  const std::size_t lineEnd = text.find('\n');
  const std::string_view afterHeader = lineEnd == std::string_view::npos ? text : text.substr(lineEnd + 1);
  const std::string_view key = afterHeader.substr(0, afterHeader.find_first_of(",\r\n"));
  for (int i = 0; i < table.LanguageCount(); ++i) {
    const auto translation = table.Translate(key, table.LanguageCode(i));
    Check(!translation || (table.HasKey(key) && !translation->empty()));
  }

  // Parameters named after pieces of the input itself, so names do occur in the text.
  const std::string name(text.substr(0, size % 7));
  const std::string replaced = engine::ReplaceParameters(text, {{name, "{x}"}, {"x", std::string(key)}});
  if (text.find('{') == std::string_view::npos) Check(replaced == text);
  return 0;
}
