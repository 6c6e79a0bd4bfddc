#include "formulas/indatorare.hpp"

#include <cmath>

#include "formulas/credit.hpp"

namespace olmera {

namespace {
constexpr double limita_indatorare = 0.35;
}  // namespace

double INDBNR(double vn, double Td, double rkelm, double tad) {
    if (vn == 0 || vn == tad) return 0;
    return std::fabs((Td + rkelm) / (vn - tad));
}

double sumacccomsold(double sal, double DOB, double comision, double per, double ibnr, double asi,
                     double arate, double adat, double cl, double credit_max) {
    const double Rm = ((cl * 12 + DOB) + asi * 12) / 12;
    const double D = 1 - 1 / std::pow(Rm + 1, per);
    const double A = ((sal - adat) * limita_indatorare) - arate;
    double X = 0;
    if (sal != 0) X = (A / (comision + 1)) / (Rm / D);
    if (credit_max / (comision + 1) < X) return credit_max / (comision + 1);
    if (ibnr > limita_indatorare) return -1;
    return X - suma_fixa_credit;
}

}  // namespace olmera
