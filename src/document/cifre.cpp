/*
 * Renders the offer's clipboard text from the presentation model and joins the error-frame
 * messages: motiv_invalid is empty over valid inputs and separates the duration and value messages
 * with one space, skipping any that is absent.
 */
#include "document/cifre.hpp"

#include <string>

#include "core/acordare.hpp"

namespace olmera {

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
