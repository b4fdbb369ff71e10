// Decodes UTF-8 text into Unicode code points; ill-formed bytes read as U+FFFD, never as a fault.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Stands in for every ill-formed byte sequence, and is what a font draws for an unknown character.
inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

// Decodes the code point that starts at byte `pos` of `text` and moves `pos` past it. Each
// maximal ill-formed part (a stray continuation byte, an overlong form, a surrogate, a value past
// U+10FFFF, a sequence cut short) gives one U+FFFD. `pos` must be below text.size().
char32_t DecodeNextCodePoint(std::string_view text, std::size_t& pos);

// Every code point of `text`, in order.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace engine
