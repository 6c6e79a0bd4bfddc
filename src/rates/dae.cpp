#include "rates/dae.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>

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

// |npv| of `n` candidate rates by Horner's scheme in each discount factor.
// The loops run across candidates, so they vectorise; a block of candidates
// stays in the first-level cache while every flow passes over it. Plain
// multiplications and additions in the same order whatever the width, so the
// AVX2 and the baseline versions give the very same doubles.
constexpr int bloc_candidati = 512;

// An AVX2 and a baseline version chosen when the program loads, where the
// loader can choose (an ifunc: x86-64 with glibc, a compiler that knows the
// attribute); elsewhere, the WebAssembly build among them, the one portable
// version. Neither version uses FMA: avx2 alone does not enable it.
#if defined(__x86_64__) && defined(__GLIBC__) && defined(__has_attribute)
#if __has_attribute(target_clones)
#define OLMERA_VERSIUNI_AVX2 __attribute__((target_clones("avx2", "default")))
#endif
#endif
#ifndef OLMERA_VERSIUNI_AVX2
#define OLMERA_VERSIUNI_AVX2
#endif

OLMERA_VERSIUNI_AVX2 void npv_bloc(const double* flux, int ultim, const double* rate,
                                   double* valori, int n) {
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

std::optional<double> dupa_grila(std::span<const double> rate, std::span<const double> valori) {
    double m = valori[0];
    for (std::size_t j = 1; j < valori.size(); ++j)
        if (m > valori[j]) m = valori[j];
    if (!std::isfinite(m)) return std::nullopt;
    double s = 0;
    for (std::size_t j = 1; j < valori.size(); ++j) s += valori[j] == m ? rate[j] : 0;
    return anualizat(s);
}

namespace {

// The last flow that is not 0: trailing zero flows add exactly nothing to any npv.
int ultima_plata(const FluxNumerar& flux) {
    int ultim = plati_maxime;
    while (ultim > 0 && flux[static_cast<std::size_t>(ultim)] == 0) --ultim;
    return ultim;
}

// The same search, pricing only the candidates that can be the minimum.
// Every pas_rar-th candidate is priced first; between two of them, the npv
// lies between bounds made of its positive and its negative flows, each
// monotone in the rate (more for a lower rate), so a stretch whose bound
// stays above the least npv found holds no minimum and no tie and is left
// out; the others are priced whole. Each candidate priced gets the very
// doubles the whole grid gives it (npv_bloc prices each candidate alone), so
// the choice is the same to the last bit. False when the bounds cannot vouch
// for it (a rate of -1 or below, a value that is not finite): then the whole
// grid decides.
constexpr int pas_rar = 64;
constexpr int numar_rare = candidati / pas_rar + 2;
// Far above what rounding can move a sum of 121 terms (about 1e-13 of it).
constexpr double marja_rotunjire = 1e-9;

bool grila_taiata(const FluxNumerar& flux, std::span<const double> rate,
                  std::optional<double>& dae) {
    if (!(1 + rate[0] > 0)) return false;
    const int ultim = ultima_plata(flux);
    FluxNumerar pozitive{};
    FluxNumerar negative{};
    for (int i = 0; i <= ultim; ++i) {
        const double f = flux[static_cast<std::size_t>(i)];
        (f > 0 ? pozitive : negative)[static_cast<std::size_t>(i)] = std::fabs(f);
    }

    std::array<int, numar_rare> rare;
    int nr = 0;
    for (int j = 0; j <= candidati; j += pas_rar) rare[nr++] = j;
    if (rare[nr - 1] != candidati) rare[nr++] = candidati;
    std::array<double, numar_rare> rata_rara, valoare, p, n;
    for (int k = 0; k < nr; ++k) rata_rara[k] = rate[rare[k]];
    npv_bloc(flux.data(), ultim, rata_rara.data(), valoare.data(), nr);
    npv_bloc(pozitive.data(), ultim, rata_rara.data(), p.data(), nr);
    npv_bloc(negative.data(), ultim, rata_rara.data(), n.data(), nr);
    double minim = valoare[0];
    for (int k = 0; k < nr; ++k) {
        if (!std::isfinite(valoare[k]) || !std::isfinite(p[k]) || !std::isfinite(n[k]))
            return false;
        minim = std::min(minim, valoare[k]);
    }

    // The candidates priced, in their order.
    std::array<double, candidati + 1> rate_alese, valori;
    std::size_t alese = 0;
    for (int k = 0; k < nr; ++k) {
        rate_alese[alese] = rata_rara[k];
        valori[alese++] = valoare[k];
        if (k + 1 == nr || rare[k + 1] - rare[k] < 2) continue;
        // k has the lower rate: the larger discount factor, so the larger sums.
        const double cel_mai_mic = p[k + 1] - n[k];
        const double cel_mai_mare = p[k] - n[k + 1];
        const double departe = cel_mai_mic > 0 ? cel_mai_mic : cel_mai_mare < 0 ? -cel_mai_mare : 0;
        if (departe - marja_rotunjire * (p[k] + n[k]) > minim) continue;
        const int primul = rare[k] + 1;
        const int cate = rare[k + 1] - primul;
        npv_bloc(flux.data(), ultim, &rate[primul], &valori[alese], cate);
        for (int j = 0; j < cate; ++j) {
            if (!std::isfinite(valori[alese])) return false;
            rate_alese[alese++] = rate[primul + j];
        }
    }
    dae = dupa_grila({rate_alese.data(), alese}, {valori.data(), alese});
    return true;
}

std::optional<double> grila_rapida(const FluxNumerar& flux, std::span<const double> rate) {
    std::optional<double> dae;
    if (grila_taiata(flux, rate, dae)) return dae;
    return grila_completa(flux, rate);
}

}  // namespace

std::optional<double> grila_completa(const FluxNumerar& flux, std::span<const double> rate) {
    const int ultim = ultima_plata(flux);
    std::array<double, candidati + 1> valori;
    for (int inceput = 0; inceput <= candidati; inceput += bloc_candidati) {
        const int n = std::min(bloc_candidati, candidati + 1 - inceput);
        npv_bloc(flux.data(), ultim, &rate[inceput], &valori[inceput], n);
    }
    return dupa_grila(rate, valori);
}

std::optional<double> dae_cu_grila(double cs, double DOB, double per, const Grafic& grafic,
                                   GrilaDae grila) {
    const auto flux = flux_dae(cs, per, grafic);
    if (!flux) return std::nullopt;
    // Short credits take IRR; the grid would be searched for nothing.
    if (foloseste_irr(per)) return prin_irr(*flux);
    std::array<double, candidati + 1> rate;
    rate_grila(per != 0 ? DOB / 12 : 0, rate);
    return grila(*flux, rate);
}

std::optional<double> dae_ok(double cs, double DOB, double per, const Grafic& grafic) {
    return dae_cu_grila(cs, DOB, per, grafic, grila_rapida);
}

}  // namespace olmera
