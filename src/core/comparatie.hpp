// "And over 24 months?": the offer for the same inputs at every duration the
// product allows, in steps of 6 months, and at the current one.
#pragma once

#include <optional>
#include <vector>

#include "core/oferta.hpp"
#include "core/produs.hpp"

namespace olmera {

struct VariantaDurata {
    double durata = 0;
    bool curenta = false;  // the duration on screen
    bool valida = false;   // inside the product's limits
    double rata = 0;
    double cost_total = 0;
    double total_de_plata = 0;
    std::optional<double> dae;  // as the window would show it
    bool acceptat = false;      // the applicant is not refused at this duration
    // The largest value of goods at this duration: empty when refused or
    // without an income, 0 where debts leave nothing to finance.
    std::optional<double> valoare_maxima;
    bool acordabila = false;  // the offer at this duration may be handed out
    Abateri abateri;          // and if not, why: the checks it failed
};

inline constexpr double pas_comparatie = 6;  // months

// The inputs of `curenta` at every duration from the product's shortest to
// its longest in steps of pas_comparatie, whatever the current one, and at the
// current one in its place if it is not among them but within the limits.
// Each is priced with the cycle's own calculation (`curenta` itself stands
// for its own duration); nothing else is touched.
// `pastrate`: what the cycle carries now (it matters only where the tariff
// names no commission rate, or no payment method is checked).
std::vector<VariantaDurata> compara_durate(const CifreOferta& curenta, const Produs& produs,
                                           const Pastrate& pastrate);

}  // namespace olmera
