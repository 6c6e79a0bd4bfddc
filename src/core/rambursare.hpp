// The repayment schedule of an offer as a customer reads it: one row a
// month with the constant installment and what it pays, and the totals.
#pragma once

#include <vector>

#include "core/oferta.hpp"

namespace olmera {

struct RandGrafic {
    int luna = 0;
    double rata = 0;       // the constant monthly payment: the four below together
    double dobanda = 0;    // interest
    double comision = 0;   // management commission
    double asigurare = 0;  // insurance
    double principal = 0;  // credit repaid
    double sold = 0;       // balance after the month
};

// Months 1 to the offer's last.
std::vector<RandGrafic> randuri_grafic(const Oferta& oferta);

// Each column's sum; the month and the balance, which do not add up, stay 0.
RandGrafic total_grafic(const std::vector<RandGrafic>& randuri);

// What the customer pays over the duration: the installment every month.
inline double total_de_plata(const CifreOferta& o) {
    return o.rata_baza * o.intrari.durata;
}

}  // namespace olmera
