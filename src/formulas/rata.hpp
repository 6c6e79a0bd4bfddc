// The monthly installment and the schedule behind it.
#pragma once

#include "formulas/grafic.hpp"

namespace olmera {

// What the installment is priced on; named, so that no two rates can be swapped.
struct ParametriRata {
    double valcr;      // credit value, RON
    double DOB;        // annual interest rate, fraction
    double DURCRED;    // duration, months (may carry a fraction)
    double cota_gest;  // monthly management-commission rate on the balance
    double cota_asig;  // monthly insurance rate on the balance
};

// Annuity at one combined monthly rate that charges interest (30/360), the
// management commission and the insurance on the outstanding balance.
// Rewrites months 1 to luni_scrise(DURCRED) of `grafic` and leaves the months
// above as they were.
double calcratacomsold(const ParametriRata& p, Grafic& grafic);

}  // namespace olmera
