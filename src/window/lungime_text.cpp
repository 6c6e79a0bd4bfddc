#include "window/lungime_text.hpp"

#include <cstddef>

namespace olmera {

std::string_view parte_pastrata(std::string_view text) {
    // Quick way out for the usual short text: UTF-8 never takes fewer bytes than UTF-16 units.
    if (text.size() <= static_cast<std::size_t>(lungime_maxima_text)) return text;
    int unitati = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto primul = static_cast<unsigned char>(text[i]);
        // A four-byte sequence is a character beyond U+FFFF: a surrogate pair.
        const int latime = primul >= 0xF0U ? 2 : 1;
        if (unitati + latime > lungime_maxima_text) break;
        unitati += latime;
        std::size_t j = i + 1;
        while (j < text.size() && (static_cast<unsigned char>(text[j]) & 0xC0U) == 0x80U) ++j;
        i = j;
    }
    return text.substr(0, i);
}

}  // namespace olmera
