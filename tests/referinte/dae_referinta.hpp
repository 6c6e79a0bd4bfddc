// The two reference DAE searches the fast one is checked and measured
// against. They stay out of the shipped programs: only the tests and the
// benchmarks link them.
#pragma once

#include <optional>

#include "formulas/grafic.hpp"

namespace olmera {

// The fast search pricing every candidate of the grid, where dae_ok prices
// only those near the minimum: the two must agree to the last bit.
std::optional<double> dae_ok_grila_completa(double cs, double DOB, double per,
                                            const Grafic& grafic);

// The plain grid search, every candidate priced with npv over all 121 flows.
std::optional<double> dae_ok_referinta(double cs, double DOB, double per, const Grafic& grafic);

}  // namespace olmera
