/*
 * Builds the two reference DAE searches by handing dae_cu_grila a grid pricer: the shared
 * grila_completa, or a local one that prices each candidate rate on its own with npv.
 */
#include "dae_referinta.hpp"

#include <cmath>
#include <cstddef>
#include <span>
#include <vector>

#include "rates/dae.hpp"
#include "rates/financiar.hpp"

namespace olmera {

namespace {
// Each candidate priced on its own by npv, a power per flow.
std::optional<double> grila_simpla(const FluxNumerar& flux, std::span<const double> rate) {
    std::vector<double> valori(rate.size());
    // Each candidate's absolute npv sits at the same index as its rate, so dupa_grila receives the
    // two spans in step.
    for (std::size_t j = 0; j < rate.size(); ++j) valori[j] = std::fabs(npv(rate[j], flux));
    return dupa_grila(rate, valori);
}
}  // namespace

std::optional<double> dae_ok_grila_completa(double cs, double DOB, double per,
                                            const Grafic& grafic) {
    return dae_cu_grila(cs, DOB, per, grafic, grila_completa);
}

std::optional<double> dae_ok_referinta(double cs, double DOB, double per, const Grafic& grafic) {
    return dae_cu_grila(cs, DOB, per, grafic, grila_simpla);
}

}  // namespace olmera
