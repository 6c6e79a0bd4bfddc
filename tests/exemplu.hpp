// The example offer the formula tests share: a credit of 1100 RON at 16.7 %
// a year, 2 % management commission and Standard insurance a month.
#pragma once

#include <cmath>

namespace olmera::exemplu {

// The reference figures are known to 10 significant digits.
inline double zece_cifre(double valoare) {
    return 5e-10 * std::fabs(valoare);
}

inline constexpr double dob_exemplu = 0.167;
inline constexpr double gest_exemplu = 0.02;
inline constexpr double asig_standard = 0.0044;

}  // namespace olmera::exemplu
