// The offer for a set of inputs: the whole calculation of one cycle, with no
// window. The cycle shows what it returns; the schedule and comparison views
// and the printed offer price their offers with it too.
#pragma once

#include "core/oferta.hpp"
#include "core/produs.hpp"

namespace olmera {

// `pastrate` matters only where the tariff names no commission rate or no
// payment method is checked; any values do for a fresh offer.
Oferta calculeaza_oferta(const Intrari& intrari, const Produs& produs = produs_olmera,
                         const Pastrate& pastrate = {});

}  // namespace olmera
