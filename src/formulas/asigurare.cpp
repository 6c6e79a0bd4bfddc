/*
 * Maps an insurance option to its monthly rate from the given quotas: option 0 costs nothing, and
 * an unknown option has no value.
 */
#include "formulas/asigurare.hpp"

namespace olmera {

std::optional<double> procent_asig(std::int16_t a, const CoteAsigurare& cote) {
    switch (a) {
        case 0:
            return 0.0;
        case 1:
            return cote.asig_standard;
        case 2:
            return cote.asig_optim;
        case 3:
            return cote.asig_senior;
        default:
            return std::nullopt;
    }
}

}  // namespace olmera
