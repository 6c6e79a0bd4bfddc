// The product's annual interest rate, chosen from duration and credit value.
#pragma once

namespace olmera {

// 0.07 for 6 to 12 months with a credit below 510 or above 3000 RON, 0.167
// otherwise. Limits belong to the middle bands; nothing is rounded first.
inline double cota_reducere(double per, double suma_credit) {
    if (per < 6 || per > 12) return 0.167;
    if (suma_credit < 510) return 0.07;
    if (suma_credit <= 3000) return 0.167;
    return 0.07;
}

}  // namespace olmera
