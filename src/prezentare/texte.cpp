/*
 * Writes amounts and percents for the screen with two decimals and a period, then derives the
 * paper forms from those same texts by regrouping them, so both forms always round alike. Schedule
 * rows take one writer of amounts, and the totals row is the same row with its month replaced and
 * its balance cleared.
 */
#include "prezentare/texte.hpp"

#include <cstddef>

#include "numeric/conversii.hpp"

namespace olmera {

std::string text_suma(double suma) {
    return format_numar(suma, "0.00");
}

std::string text_procent(double fractie) {
    return format_procent(fractie, "0.00", " %");
}

namespace {

// The window's text of a figure ("-1392.79", "1.5E+20") the Romanian way:
// the period becomes the decimal comma, and the whole part of a plain
// figure is grouped by three with points.
std::string pe_hartie(const std::string& ecran) {
    // Skip a leading minus so that it is copied as is and is never grouped.
    const std::size_t cifre_de_la = ecran.empty() || ecran[0] != '-' ? 0 : 1;
    const std::size_t punct = ecran.find('.');
    const bool exponential = ecran.find('E') != std::string::npos;
    // The whole part ends at the period, or without one at the first non-digit, such as the 'E' of
    // an exponent form.
    const std::size_t intregi_pana =
        punct == std::string::npos ? ecran.find_first_not_of("0123456789", cifre_de_la) : punct;
    const std::size_t capat = intregi_pana == std::string::npos ? ecran.size() : intregi_pana;
    std::string text;
    text.reserve(ecran.size() + ecran.size() / 3);
    text.append(ecran, 0, cifre_de_la);
    for (std::size_t i = cifre_de_la; i < capat; ++i) {
        const std::size_t ramase = capat - i;
        // Example "-1392.79": digits run from index 1 to 5, and a point goes in before the '3',
        // where three digits remain, giving "-1.392", then ",79". Exponent forms are never
        // grouped.
        if (!exponential && i > cifre_de_la && ramase % 3 == 0) text += '.';
        text += ecran[i];
    }
    // After the whole part, the period becomes the comma and the rest (" %", "E+20") is copied.
    for (std::size_t i = capat; i < ecran.size(); ++i) text += ecran[i] == '.' ? ',' : ecran[i];
    return text;
}

// The month is written by std::to_string on both screen and paper; only the amounts use the writer
// passed in.
std::array<std::string, 7> texte_din(const RandGrafic& r, std::string (*suma)(double)) {
    return {std::to_string(r.luna), suma(r.rata),      suma(r.dobanda), suma(r.comision),
            suma(r.asigurare),      suma(r.principal), suma(r.sold)};
}

std::array<std::string, 7> ca_total(std::array<std::string, 7> texte) {
    texte[0] = "Total";
    texte[6].clear();
    return texte;
}

}  // namespace

std::string text_suma_hartie(double suma) {
    return pe_hartie(text_suma(suma));
}

std::string text_procent_hartie(double fractie) {
    return pe_hartie(text_procent(fractie));
}

std::string_view denumire_asigurare(int optiune, const Produs& p) {
    // An option below 0 or past the end of the list takes entry 0, as option 0 does, so the list
    // must not be empty.
    if (optiune < 0 || optiune >= static_cast<int>(p.denumiri_asigurare.size()))
        return p.denumiri_asigurare[0];
    return p.denumiri_asigurare[static_cast<std::size_t>(optiune)];
}

std::array<std::string, 7> texte_rand(const RandGrafic& r) {
    return texte_din(r, text_suma);
}

std::array<std::string, 7> texte_total(const RandGrafic& t) {
    return ca_total(texte_rand(t));
}

std::array<std::string, 7> texte_rand_hartie(const RandGrafic& r) {
    return texte_din(r, text_suma_hartie);
}

std::array<std::string, 7> texte_total_hartie(const RandGrafic& t) {
    return ca_total(texte_rand_hartie(t));
}

}  // namespace olmera
