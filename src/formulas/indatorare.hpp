// Indebtedness index and the largest credit the applicant can carry.
#pragma once

namespace olmera {

// Share of the income, after other debts, that all monthly installments take.
// 0 where the divisor would be 0.
double INDBNR(double vn, double Td, double rkelm, double tad);

// Largest financed part of the price whose installment fits in 35 % of the
// income after other debts, less other installments; capped by the maximum
// credit; -1 when the index is above 0.35 (refused). An index of exactly 0.35
// is accepted.
double sumacccomsold(double sal, double DOB, double comision, double per, double ibnr, double asi,
                     double arate, double adat, double cl, double credit_max);

}  // namespace olmera
