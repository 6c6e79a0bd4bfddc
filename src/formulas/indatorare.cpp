/*
 * Computes the indebtedness index and the largest credit an income can carry.
 */
#include "formulas/indatorare.hpp"

#include <cmath>

#include "numeric/putere_reala.hpp"

namespace olmera {

double INDBNR(double vn, double Td, double rkelm, double tad) {
    if (vn == 0 || vn == tad) return 0;
    return std::fabs((Td + rkelm) / (vn - tad));
}

std::optional<double> sumacccomsold(const ParametriSumaMaxima& p) {
    const double Rm = ((p.cl * 12 + p.DOB) + p.asi * 12) / 12;
    const double D = 1 - 1 / putere_reala(Rm + 1, p.per);
    const double A = ((p.sal - p.adat) * p.limita_indatorare) - p.arate;
    double X = 0;
    // Rm/D is the installment of one unit of credit over per months.
    if (p.sal != 0) X = (A / (p.comision + 1)) / (Rm / D);
    // The cap is tested before the index, so a capped amount is returned even when ibnr is above
    // the limit.
    if (p.credit_max / (p.comision + 1) < X) return p.credit_max / (p.comision + 1);
    if (p.ibnr > p.limita_indatorare) return std::nullopt;
    return X - p.suma_fixa;
}

}  // namespace olmera
