// Decodes UTF-8 text into Unicode code points; ill-formed bytes read as U+FFFD, never as a fault.
#include "engine/font/Utf8.h"

namespace engine {
namespace {

// What a lead byte announces: how many continuation bytes follow, the first bits of the value,
// and the range the first continuation byte must fall in. The narrowed ranges are what keep out
// overlong forms (E0, F0), surrogates (ED) and values past U+10FFFF (F4).
struct LeadByte {
  int continuationCount = 0;
  char32_t bits = 0;
  unsigned char firstLow = 0x80;
  unsigned char firstHigh = 0xBF;
};

// False for bytes that can never start a sequence: continuations, C0, C1, F5..FF.
bool ReadLeadByte(unsigned char byte, LeadByte& lead) {
  if (byte >= 0xC2 && byte <= 0xDF) {
    lead = {1, static_cast<char32_t>(byte & 0x1F), 0x80, 0xBF};
  } else if (byte >= 0xE0 && byte <= 0xEF) {
    lead = {2, static_cast<char32_t>(byte & 0x0F), static_cast<unsigned char>(byte == 0xE0 ? 0xA0 : 0x80),
            static_cast<unsigned char>(byte == 0xED ? 0x9F : 0xBF)};
  } else if (byte >= 0xF0 && byte <= 0xF4) {
    lead = {3, static_cast<char32_t>(byte & 0x07), static_cast<unsigned char>(byte == 0xF0 ? 0x90 : 0x80),
            static_cast<unsigned char>(byte == 0xF4 ? 0x8F : 0xBF)};
  } else {
    return false;
  }
  return true;
}

}  // namespace

char32_t DecodeNextCodePoint(std::string_view text, std::size_t& pos) {
  const auto first = static_cast<unsigned char>(text[pos++]);
  if (first < 0x80) return first;
  LeadByte lead;
  if (!ReadLeadByte(first, lead)) return kReplacementCharacter;
  char32_t value = lead.bits;
  for (int i = 0; i < lead.continuationCount; ++i) {
    if (pos >= text.size()) return kReplacementCharacter;
    const auto byte = static_cast<unsigned char>(text[pos]);
    const unsigned char low = i == 0 ? lead.firstLow : 0x80;
    const unsigned char high = i == 0 ? lead.firstHigh : 0xBF;
    // The offending byte is left for the next call: it may start a sequence of its own.
    if (byte < low || byte > high) return kReplacementCharacter;
    value = (value << 6) | (byte & 0x3F);
    ++pos;
  }
  return value;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string codePoints;
  codePoints.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) codePoints.push_back(DecodeNextCodePoint(text, pos));
  return codePoints;
}

}  // namespace engine
