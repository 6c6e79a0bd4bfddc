// Insurance rate of an option and the monthly management commission.
#pragma once

#include <cstdint>
#include <optional>

namespace olmera {

struct CoteAsigurare {
    double asig_standard = 0;
    double asig_optim = 0;
    double asig_senior = 0;
};

// Monthly insurance rate of option `a` (0 none, 1 Standard, 2 Optim,
// 3 Senior); no value for any other index.
std::optional<double> procent_asig(std::int16_t a, const CoteAsigurare& cote);

// Management commission of one month on the whole credit value.
inline double calccomgestsold(double valcr, double cota_gest) {
    return cota_gest * valcr;
}

}  // namespace olmera
