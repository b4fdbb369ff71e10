// The dialogue entry's reader.
#include "tools/levelc/DialogueEntryReader.h"

#include <charconv>

namespace levelc {
namespace {

// The character and line numbers of a key are decimal without leading zeros ("NPC_1_DIALOG_2"),
// so "01" would name a key no translation has.
bool ReadNumber(const std::string& text, int& out) {
  if (text.empty() || (text.size() > 1 && text[0] == '0')) return false;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, out);
  return error == std::errc() && stop == end && out >= 0;
}

// A name is shown in the speech panel inside a translated line: it must not open a parameter of
// its own or break the line.
bool IsPlainName(const std::string& name) {
  if (name.empty()) return false;
  for (const char c : name) {
    if (c == '{' || c == '}' || static_cast<unsigned char>(c) < 0x20) return false;
  }
  return true;
}

constexpr const char* kForm = "'dialogue NPC LINE GHOST [hero=NAME]'";

}  // namespace

std::variant<DialogueEntry, LevelError> ReadDialogueEntry(const std::vector<DialogueWord>& words,
                                                          SourcePosition end) {
  if (words.size() < 4) return LevelError{end, std::string("a dialogue needs ") + kForm};
  DialogueEntry entry;
  entry.position = words[0].position;
  if (!ReadNumber(words[1].text, entry.npc))
    return LevelError{words[1].position, "the character is a whole number without leading zeros"};
  if (!ReadNumber(words[2].text, entry.line))
    return LevelError{words[2].position, "the line is a whole number without leading zeros"};
  if (!IsPlainName(words[3].text))
    return LevelError{words[3].position, "the ghost's name may hold no braces"};
  entry.ghost = words[3].text;
  for (size_t i = 4; i < words.size(); ++i) {
    const std::string& text = words[i].text;
    if (text.rfind("hero=", 0) != 0)
      return LevelError{words[i].position, std::string("a dialogue is ") + kForm};
    entry.hero = text.substr(5);
    if (!IsPlainName(entry.hero))
      return LevelError{words[i].position, "the hero's name is one word and may hold no braces"};
  }
  return entry;
}

}  // namespace levelc
