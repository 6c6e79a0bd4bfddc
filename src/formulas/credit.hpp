// Credit value and the cost of the credit.
#pragma once

namespace olmera {

// The part of the price the credit pays: the goods less the down payment;
// 0 when there are no goods at all, whatever down payment was typed.
inline double parte_finantata(double cs1, double avans) {
    if (cs1 == 0) return 0;
    return cs1 - avans;
}

// The financed part of the price, raised by the granting commission, plus the
// product's fixed amount (`suma_fixa`, 100 RON); 0 when there are no goods at all.
inline double valcredit(double cs1, double comision, double avans, double suma_fixa) {
    if (cs1 == 0) return 0;
    return parte_finantata(cs1, avans) * (1 + comision) + suma_fixa;
}

// What the installments add up to over the duration, less a base amount: the
// financed part, which the installments pay back (the down payment is paid
// apart and costs nothing).
inline double DOBAFERENTA(double r, double vc, double per) {
    return (r * per) - vc;
}

}  // namespace olmera
