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
};

inline constexpr double pas_comparatie = 6;  // months

// Durations from the product's shortest to its longest in steps of
// pas_comparatie, with the current one in its place if it is not among them.
// Each is priced with the cycle's own calculation; nothing else is touched.
std::vector<VariantaDurata> compara_durate(const Intrari& intrari, const Produs& produs,
                                           const Pastrate& pastrate);

}  // namespace olmera
