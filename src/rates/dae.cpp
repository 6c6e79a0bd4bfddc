#include "rates/dae.hpp"

#include <cmath>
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
    // The schedule writes month 1 always and month m while m <= per.
    for (int i = 1; i <= *n && (i == 1 || i <= per); ++i)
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

    const double r0 = per != 0 ? DOB / 12 : 0;
    std::vector<double> rate(candidati + 1);
    std::vector<double> valori(candidati + 1);
    rate[0] = r0;
    valori[0] = std::fabs(npv(r0, *flux));
    for (int j = 1; j <= candidati; ++j) {
        rate[j] = rate[j - 1] + pas_grila;
        valori[j] = std::fabs(npv(rate[j], *flux));
    }
    double m = valori[0];
    for (int j = 1; j <= candidati; ++j)
        if (m > valori[j]) m = valori[j];
    if (!std::isfinite(m)) return std::nullopt;

    // Exact ties add their rates together; a minimum only at the starting
    // rate selects nothing and gives 0.
    double s = 0;
    for (int j = 1; j <= candidati; ++j) s += valori[j] == m ? rate[j] : 0;
    return anualizat(s);
}

std::optional<double> dae_ok(double cs, double DOB, double per, const Grafic& grafic) {
    return dae_ok_referinta(cs, DOB, per, grafic);
}

}  // namespace olmera
