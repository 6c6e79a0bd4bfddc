/*
 * Turns an offer's schedule into the rows a customer reads and sums them: randuri_grafic reads the
 * Grafic arrays by month number from 1 to luni, and total_grafic adds up the columns of those
 * rows.
 */
#include "core/rambursare.hpp"

namespace olmera {

std::vector<RandGrafic> randuri_grafic(const Oferta& o) {
    std::vector<RandGrafic> randuri;
    randuri.reserve(static_cast<std::size_t>(o.luni));
    const Grafic& g = o.grafic;
    // The schedule arrays are indexed by month, so index 0 is never read here, and every row
    // carries the same rata_baza.
    for (int m = 1; m <= o.luni; ++m) {
        const auto i = static_cast<std::size_t>(m);
        randuri.push_back({.luna = m,
                           .rata = o.rata_baza,
                           .dobanda = g.dob_lunar[i],
                           .comision = g.gest_lunar[i],
                           .asigurare = g.asig_lunar[i],
                           .principal = g.princ_lunar[i],
                           .sold = g.sold_lunar[i]});
    }
    return randuri;
}

RandGrafic total_grafic(const std::vector<RandGrafic>& randuri) {
    RandGrafic t;
    for (const auto& r : randuri) {
        t.rata += r.rata;
        t.dobanda += r.dobanda;
        t.comision += r.comision;
        t.asigurare += r.asigurare;
        t.principal += r.principal;
    }
    return t;
}

}  // namespace olmera
