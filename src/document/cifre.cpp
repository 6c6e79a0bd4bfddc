#include "document/cifre.hpp"

#include <string>

#include "core/acordare.hpp"

namespace olmera {

std::string text_cifra_hartie(const Cifra& c) {
    switch (c.fel) {
        case FelCifra::suma:
            return c.numar ? text_suma_hartie(*c.numar) : std::string();
        case FelCifra::procent:
            return c.numar ? text_procent_hartie(*c.numar) : std::string();
        case FelCifra::luni:
        case FelCifra::text:
            break;
    }
    return text_cifra(c);
}

std::string cifre_tab(const ModelOferta& m) {
    // What stops the offer, or the applicant, is read before any figure.
    std::string text;
    if (!m.text_linia_intai.empty()) text += m.text_linia_intai + '\n';
    for (const auto& s : m.sectiuni)
        for (const auto& c : s.cifre) text += c.nume + '\t' + text_cifra_hartie(c) + '\n';
    return text;
}

std::string motiv_invalid(const CifreOferta& o, const Produs& p) {
    if (!o.date_invalide) return {};
    std::string motiv;
    for (const auto& mesaj : {mesaj_durata(o), mesaj_valoare(o, p)}) {
        if (!mesaj) continue;
        if (!motiv.empty()) motiv += ' ';
        motiv += *mesaj;
    }
    return motiv;
}

}  // namespace olmera
