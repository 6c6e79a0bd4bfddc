// The example offer the formula tests share: a credit of 1100 RON at 16.7 %
// a year, 2 % management commission and Standard insurance a month.
#pragma once

#include <cmath>

#include "core/oferta.hpp"
#include "formulas/rata.hpp"

namespace olmera::exemplu {

// The reference figures are known to 10 significant digits.
inline double zece_cifre(double valoare) {
    return 5e-10 * std::fabs(valoare);
}

inline constexpr double dob_exemplu = 0.167;
inline constexpr double gest_exemplu = 0.02;
inline constexpr double asig_standard = 0.0044;

// The example credit over `durata` months.
inline ParametriRata parametri_exemplu(double durata) {
    return {.valcr = 1100,
            .DOB = dob_exemplu,
            .DURCRED = durata,
            .cota_gest = gest_exemplu,
            .cota_asig = asig_standard};
}

// The README's offer as the window's inputs: income 3000, goods 1000,
// Standard insurance, over `durata` months.
inline Intrari exemplul(double durata = 12) {
    Intrari in;
    in.venit = 3000;
    in.val_produs = 1000;
    in.durata = durata;
    in.optiune_asigurare = 1;
    return in;
}

}  // namespace olmera::exemplu
