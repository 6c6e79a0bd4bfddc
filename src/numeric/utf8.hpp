// Characters of UTF-8 text: a keystroke types one, a box counts them, a
// table column is as wide as their number, however many bytes each takes.
#pragma once

#include <cstddef>
#include <string_view>

namespace olmera {

// A byte that continues a character begun before it.
inline bool continuare_utf8(char c) {
    return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U;
}

// The end of the character that starts at byte `i` of `text`.
inline std::size_t capat_caracter(std::string_view text, std::size_t i) {
    std::size_t j = i + 1;
    while (j < text.size() && continuare_utf8(text[j])) ++j;
    return j;
}

// How many UTF-16 units the character starting with byte `c` takes: two for
// the four-byte characters beyond U+FFFF.
inline int unitati_utf16(char c) {
    return static_cast<unsigned char>(c) >= 0xF0U ? 2 : 1;
}

// The start of the last character of a non-empty `text`.
inline std::size_t inceput_ultim_caracter(std::string_view text) {
    std::size_t i = text.size() - 1;
    while (i > 0 && continuare_utf8(text[i])) --i;
    return i;
}

}  // namespace olmera
