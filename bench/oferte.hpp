// Offers the benchmarks price: an income of 3000, goods of 1000, Standard
// insurance, priced by the simulator's own calculation.
#pragma once

#include "core/calcul.hpp"

namespace olmera::bench {

// Beyond the tariff's bands the commission rate is the one kept from before:
// here that of a long credit, as after typing over a 60-month offer.
inline Oferta oferta(double durata) {
    Intrari in;
    in.venit = 3000;
    in.val_produs = 1000;
    in.durata = durata;
    in.optiune_asigurare = 1;
    const double gest = produs_olmera.tarif.gest_lung;
    return calculeaza_oferta(in, produs_olmera, {.cota_gest_dd = gest, .cota_gest = gest});
}

}  // namespace olmera::bench
