#pragma once
// UTF-8 as the formats the game writes require it (desktop entries, JSON).
#include <cstddef>
#include <string_view>

namespace quintaro {

// The length of the well-formed UTF-8 sequence that starts text at i (1 for ASCII), or 0 when
// the bytes there are not one: a stray continuation byte, an overlong form, a surrogate, a
// code point past U+10FFFF or a sequence cut short.
std::size_t Utf8SequenceAt(std::string_view text, std::size_t i);

} // namespace quintaro
