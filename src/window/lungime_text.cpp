#include "window/lungime_text.hpp"

#include <cstddef>

#include "numeric/utf8.hpp"

namespace olmera {

std::string_view parte_pastrata(std::string_view text) {
    // Quick way out for the usual short text: UTF-8 never takes fewer bytes than UTF-16 units.
    if (text.size() <= static_cast<std::size_t>(lungime_maxima_text)) return text;
    int unitati = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const int latime = unitati_utf16(text[i]);
        if (unitati + latime > lungime_maxima_text) break;
        unitati += latime;
        i = capat_caracter(text, i);
    }
    return text.substr(0, i);
}

int unitati_text(std::string_view text) {
    int unitati = 0;
    for (std::size_t i = 0; i < text.size(); i = capat_caracter(text, i))
        unitati += unitati_utf16(text[i]);
    return unitati;
}

}  // namespace olmera
