// The offer for a set of inputs: the whole calculation of one cycle, with no
// window. The cycle shows what it returns; the schedule and comparison views
// and the printed offer price their offers with it too.
#pragma once

#include "core/oferta.hpp"
#include "core/produs.hpp"

namespace olmera {

// Prices the offer for `intrari` into `oferta`, every figure afresh. The
// schedule's storage is reused: months 1 to oferta.luni are written, the
// months above keep what they held, so a cycle neither clears nor copies the
// 600 months it does not use. `pastrate` matters only where the tariff names
// no commission rate or no payment method is checked.
void calculeaza_oferta(const Intrari& intrari, const Produs& produs, const Pastrate& pastrate,
                       Oferta& oferta);

// The same, as a new offer.
inline Oferta calculeaza_oferta(const Intrari& intrari, const Produs& produs = produs_olmera,
                                const Pastrate& pastrate = {}) {
    Oferta oferta;
    calculeaza_oferta(intrari, produs, pastrate, oferta);
    return oferta;
}

}  // namespace olmera
