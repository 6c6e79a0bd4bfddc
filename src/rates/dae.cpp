#include "rates/dae.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>
#include <vector>

#include "numeric/conversii.hpp"
#include "rates/financiar.hpp"

namespace olmera {

namespace {
constexpr int candidati = 6000;        // steps after the starting rate
constexpr double pas_grila = 0.00003;  // grid step, per month
constexpr int plati_irr = 12;          // flows 0..11 go to IRR, entry 12 stays 0

bool foloseste_irr(double per) {
    return !(per >= 12 || per <= 2);
}

// The last step shared by every search: a monthly rate compounded over 12 months.
std::optional<double> anualizat(double s) {
    const auto p = putere(1 + s, 12);
    if (!p || !std::isfinite(*p - 1)) return std::nullopt;
    return *p - 1;
}

// The candidate monthly rates: from r0, each the previous plus one step (a
// running sum, so both searches see the very same doubles).
void rate_grila(double r0, std::span<double> rate) {
    rate[0] = r0;
    for (int j = 1; j <= candidati; ++j) rate[j] = rate[j - 1] + pas_grila;
}

// The smallest absolute npv, by strict comparison from candidate 0; exact
// ties add their rates together; a minimum only at the starting rate selects
// nothing and gives 0.
std::optional<double> dupa_grila(std::span<const double> rate, std::span<const double> valori) {
    double m = valori[0];
    for (int j = 1; j <= candidati; ++j)
        if (m > valori[j]) m = valori[j];
    if (!std::isfinite(m)) return std::nullopt;
    double s = 0;
    for (int j = 1; j <= candidati; ++j) s += valori[j] == m ? rate[j] : 0;
    return anualizat(s);
}

// |npv| of `n` candidate rates by Horner's scheme in each discount factor.
// The loops run across candidates, so they vectorise; a block of candidates
// stays in the first-level cache while every flow passes over it. Plain
// multiplications and additions in the same order whatever the width, so the
// AVX2 and the baseline versions give the very same doubles.
constexpr int bloc_candidati = 512;

__attribute__((target_clones("avx2", "default"))) void npv_bloc(const double* flux, int ultim,
                                                                const double* rate, double* valori,
                                                                int n) {
    double v[bloc_candidati];
    double suma[bloc_candidati];
#pragma omp simd
    for (int k = 0; k < n; ++k) {
        v[k] = 1 / (1 + rate[k]);
        suma[k] = flux[ultim];
    }
    for (int i = ultim - 1; i >= 0; --i) {
        const double c = flux[i];
#pragma omp simd
        for (int k = 0; k < n; ++k) suma[k] = suma[k] * v[k] + c;
    }
#pragma omp simd
    for (int k = 0; k < n; ++k) valori[k] = std::fabs(suma[k] * v[k]);
}

std::optional<double> prin_irr(const FluxNumerar& flux) {
    std::array<double, plati_irr + 1> flux_irr{};
    for (int i = 0; i < plati_irr; ++i) flux_irr[i] = flux[i];
    const auto s = irr(flux_irr);
    if (!s) return std::nullopt;
    return anualizat(*s);
}
}  // namespace

std::optional<double> putere(double mem, double ex) {
    const auto k = intreg16(ex);
    if (!k) return std::nullopt;
    double rezultat = 1.0;
    for (int i = 0; i < *k; ++i) rezultat *= mem;
    return rezultat;
}

std::optional<FluxNumerar> flux_dae(double cs, double per, const Grafic& g) {
    const auto n = intreg16(per);
    if (!n || *n > plati_maxime) return std::nullopt;
    FluxNumerar flux{};
    flux[0] = cs;
    // Only the months the schedule of this offer wrote.
    const int scrise = luni_scrise(per);
    for (int i = 1; i <= *n && i <= scrise; ++i)
        flux[i] = -((g.gest_lunar[i] + g.dob_lunar[i]) + g.princ_lunar[i]);
    for (double f : flux)
        if (!std::isfinite(f)) return std::nullopt;
    return flux;
}

std::optional<double> dae_ok_referinta(double cs, double DOB, double per, const Grafic& grafic) {
    const auto flux = flux_dae(cs, per, grafic);
    if (!flux) return std::nullopt;
    // Short credits take IRR; the grid would be searched for nothing.
    if (foloseste_irr(per)) return prin_irr(*flux);

    std::vector<double> rate(candidati + 1);
    std::vector<double> valori(candidati + 1);
    rate_grila(per != 0 ? DOB / 12 : 0, rate);
    for (int j = 0; j <= candidati; ++j) valori[j] = std::fabs(npv(rate[j], *flux));
    return dupa_grila(rate, valori);
}

std::optional<double> dae_ok(double cs, double DOB, double per, const Grafic& grafic) {
    const auto flux = flux_dae(cs, per, grafic);
    if (!flux) return std::nullopt;
    if (foloseste_irr(per)) return prin_irr(*flux);

    // Trailing zero flows add exactly nothing to any npv: stop at the last payment.
    int ultim = plati_maxime;
    while (ultim > 0 && (*flux)[static_cast<std::size_t>(ultim)] == 0) --ultim;

    // Same candidates as the reference, the same running sum.
    std::array<double, candidati + 1> rate;
    rate_grila(per != 0 ? DOB / 12 : 0, rate);

    std::array<double, candidati + 1> valori;
    for (int inceput = 0; inceput <= candidati; inceput += bloc_candidati) {
        const int n = std::min(bloc_candidati, candidati + 1 - inceput);
        npv_bloc(flux->data(), ultim, &rate[inceput], &valori[inceput], n);
    }
    return dupa_grila(rate, valori);
}

}  // namespace olmera
