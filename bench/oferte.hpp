// Offers the benchmarks price: an income of 3000, Standard insurance.
#pragma once

#include "formulas/grafic.hpp"
#include "formulas/rata.hpp"
#include "rates/dobanda.hpp"

namespace olmera::bench {

struct Oferta {
    double cs;
    double dobanda;
    double durata;
    Grafic grafic;
};

// The schedule of a credit for goods of 1000 over `durata` months, as the cycle lays it out.
inline Oferta oferta(double durata) {
    Oferta o{1000, 0, durata, {}};
    const double suma_credit = 1100;
    o.dobanda = cota_reducere(durata, suma_credit);
    const double cota_gest = durata <= 12 ? 0.02 : 0.015;
    calcratacomsold(suma_credit, o.dobanda, durata, cota_gest, 0.0044, o.grafic);
    return o;
}

}  // namespace olmera::bench
