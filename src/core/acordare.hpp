// Whether an offer may be handed to a customer: printed, saved, copied or
// exported. Every front end asks here, so they all refuse the same offers
// for the same reason. The texts about an offer's failed checks, the window's
// legacy messages and the Romanian reasons alike, are all rendered here from
// the checks the calculation recorded (core/verificari.hpp).
#pragma once

#include <optional>
#include <string>

#include "core/oferta.hpp"
#include "core/produs.hpp"

namespace olmera {

// The one rule: every check the calculation made passed. The product's
// checks, including the too-small value the window shows no error frame for;
// a whole number of months (no schedule repays a fractional one); goods above
// the DAE threshold and the DAE computed (an offer must state it); and every
// figure finite.
inline bool acordabila(const CifreOferta& o, const Produs& /*produs*/) {
    return o.abateri.goale();
}

// One failed check in Romanian, naming what was checked and the limit it used.
std::string motiv(Verificare verificare, double limita);

// Why the offer may not be handed out: the failed checks' reasons joined
// into one text, or empty when it may.
std::optional<std::string> motiv_neacordare(const Abateri& abateri);
inline std::optional<std::string> motiv_neacordare(const CifreOferta& o, const Produs& /*p*/) {
    return motiv_neacordare(o.abateri);
}

// The legacy window's messages, in its very words (no diacritics, its
// capitals): the duration outside the limits, and the value of the goods
// outside them (which names the product's smallest credit, as it always did).
std::optional<std::string> mesaj_durata(const CifreOferta& oferta);
std::optional<std::string> mesaj_valoare(const CifreOferta& oferta, const Produs& produs);

// Why the applicant does not qualify, though the offer may be priced: refused
// (the installments would take too much of the income), debts that leave
// nothing to finance, or a largest value of goods below the value asked.
struct Neincadrare {
    enum class Fel { refuzat, fara_credit, sub_valoarea_ceruta };
    Fel fel = Fel::refuzat;
    double limita_indatorare = 0;  // refuzat: the largest share of the income
    double valoare_maxima = 0;     // sub_valoarea_ceruta: the largest value of goods…
    double valoare_ceruta = 0;     // …and the value asked for, RON
    bool operator==(const Neincadrare&) const = default;
};
std::optional<Neincadrare> neincadrare_solicitant(const CifreOferta& oferta, const Produs& produs);

// "Solicitantul nu se încadrează: …", the line documents state before anything else.
std::string text_neincadrare(const Neincadrare& neincadrare);
inline std::optional<std::string> neincadrare(const CifreOferta& o, const Produs& p) {
    const auto n = neincadrare_solicitant(o, p);
    if (!n) return std::nullopt;
    return text_neincadrare(*n);
}

}  // namespace olmera
