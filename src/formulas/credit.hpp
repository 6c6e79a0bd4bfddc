// Credit value and the cost of the credit.
#pragma once

namespace olmera {

// Every credit value carries this fixed amount above the financed part.
inline constexpr double suma_fixa_credit = 100;

// The financed part of the price, raised by the granting commission, plus a
// fixed 100 RON; 0 when there are no goods at all.
inline double valcredit(double cs1, double comision, double avans) {
    if (cs1 == 0) return 0;
    return (cs1 - avans) * (1 + comision) + suma_fixa_credit;
}

// What the installments add up to over the duration, less a base amount.
inline double DOBAFERENTA(double r, double vc, double per) {
    return (r * per) - vc;
}

}  // namespace olmera
