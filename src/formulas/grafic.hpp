// The repayment schedule: one entry per month, index 0 unused.
#pragma once

#include <array>
#include <cstddef>

namespace olmera {

// Months 1 to 600; a longer duration is bounded here, never written past.
inline constexpr int luna_maxima = 600;

struct Grafic {
    using Serie = std::array<double, luna_maxima + 1>;
    Serie dob_lunar{};    // interest of month m
    Serie gest_lunar{};   // management commission of month m
    Serie asig_lunar{};   // insurance of month m
    Serie princ_lunar{};  // principal repaid in month m
    Serie sold_lunar{};   // balance after month m
};

// How many months the schedule of a duration holds: month 1 always, then
// every whole month m with m <= DURCRED, at most 600.
inline int luni_scrise(double DURCRED) {
    if (!(DURCRED >= 2)) return 1;  // a NaN duration too
    if (DURCRED >= luna_maxima) return luna_maxima;
    return static_cast<int>(DURCRED);
}

}  // namespace olmera
