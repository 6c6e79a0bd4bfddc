/*
 * Prices the annuity on one combined monthly rate, then writes the schedule month by month from
 * the previous balance.
 */
#include "formulas/rata.hpp"

#include "numeric/putere_reala.hpp"

namespace olmera {

double calcratacomsold(const ParametriRata& p, Grafic& grafic) {
    const double valcr = p.valcr;
    const double DOB = p.DOB;
    const double g = p.cota_gest;
    const double s = p.cota_asig;
    // This is annual interest over 12 plus the two monthly rates: DOB 0.12, g 0.001 and s 0.002
    // give Rm 0.013.
    const double Rm = ((12 * g + DOB) + 12 * s) / 12;
    double rate = 0;
    // A zero duration or value keeps the installment at 0, and month 1 is still written.
    if (p.DURCRED != 0 && valcr != 0)
        rate = (Rm * valcr) / (1 - 1 / putere_reala(1 + Rm, p.DURCRED));

    auto& [dob, gest, asig, princ, sold] = grafic;
    dob[1] = ((valcr * DOB) * 30) / 360;
    gest[1] = valcr * g;
    asig[1] = s * valcr;
    princ[1] = ((rate - dob[1]) - gest[1]) - asig[1];
    sold[1] = valcr - princ[1];
    const int luni = luni_scrise(p.DURCRED);
    for (int m = 2; m <= luni; ++m) {
        const double b = sold[m - 1];
        dob[m] = ((b * DOB) * 30) / 360;
        gest[m] = b * g;
        asig[m] = b * s;
        princ[m] = ((rate - dob[m]) - gest[m]) - asig[m];
        sold[m] = b - princ[m];
    }
    return rate;
}

}  // namespace olmera
