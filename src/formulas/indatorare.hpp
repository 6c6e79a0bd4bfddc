// Indebtedness index and the largest credit the applicant can carry.
#pragma once

#include <optional>

namespace olmera {

// Share of the income, after other debts, that all monthly installments take.
// 0 where the divisor would be 0.
double INDBNR(double vn, double Td, double rkelm, double tad);

// What the largest credit is computed from; named, since ten of the eleven are
// plain doubles that would swap silently by position.
struct ParametriSumaMaxima {
    double sal;                // net monthly income, RON
    double DOB;                // annual interest rate, fraction
    double comision;           // granting-commission rate
    double per;                // duration, months
    double ibnr;               // indebtedness index of the offer (see INDBNR)
    double asi;                // monthly insurance rate
    double arate;              // other monthly installments, RON
    double adat;               // other debts, RON
    double cl;                 // monthly management-commission rate
    double credit_max;         // largest credit value of the product, RON
    double suma_fixa;          // the fixed amount every credit value carries, RON
    double limita_indatorare;  // largest accepted index, also the share of income an installment
                               // may take
};

// Largest financed part of the price whose installment fits in the accepted
// share of the income after other debts, less other installments; capped by
// the maximum credit. Empty when the index is above the accepted one
// (refused); an index exactly at the limit is accepted.
std::optional<double> sumacccomsold(const ParametriSumaMaxima& p);

}  // namespace olmera
