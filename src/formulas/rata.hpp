// The monthly installment and the schedule behind it.
#pragma once

#include "formulas/grafic.hpp"

namespace olmera {

// Annuity at one combined monthly rate that charges interest (30/360), the
// management commission `cota_gest` and the insurance `cota_asig` on the
// outstanding balance. Rewrites months 1 to DURCRED of `grafic` (month 1
// always, at most month 600) and leaves the months above as they were.
double calcratacomsold(double valcr, double DOB, double DURCRED, double cota_gest, double cota_asig,
                       Grafic& grafic);

}  // namespace olmera
