// The fast DAE against the plain grid search it replaces, on seeded random
// offers: the same candidate, so the same DAE, or a near-tie shown as such.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <random>
#include <vector>

#include "dae_referinta.hpp"
#include "formulas/rata.hpp"
#include "rates/dae.hpp"
#include "rates/financiar.hpp"

namespace olmera {
namespace {

constexpr int oferte_pe_parte = 2500;  // four parts, 10,000 offers, run in parallel by CTest

struct Oferta {
    double valcr, cs, DOB, per, gest, asig;
};

Oferta oferta_aleatoare(std::mt19937_64& gen) {
    auto uniform = [&](double a, double b) {
        return std::uniform_real_distribution<double>(a, b)(gen);
    };
    auto unul_din = [&](std::initializer_list<double> v) {
        return *(v.begin() + std::uniform_int_distribution<std::size_t>(0, v.size() - 1)(gen));
    };
    Oferta o{};
    const int fel = std::uniform_int_distribution<int>(0, 9)(gen);
    o.valcr = fel == 0   ? uniform(-5000, 0)    // down payment above the goods
              : fel == 1 ? uniform(30000, 1e6)  // beyond the maximum credit
              : fel == 2 ? 0.0
                         : uniform(100, 30100);
    o.cs = o.valcr - 100 + (fel == 3 ? uniform(-500, 500) : 0.0);
    o.DOB = unul_din({0.07, 0.167});
    o.per = std::uniform_int_distribution<int>(0, 3)(gen) == 0
                ? uniform(0.4, 121)  // fractional
                : static_cast<double>(std::uniform_int_distribution<int>(1, 120)(gen));
    o.gest = std::uniform_int_distribution<int>(0, 4)(gen) == 0 ? uniform(0, 0.05)
                                                                : unul_din({0, 0.004, 0.015, 0.02});
    o.asig = std::uniform_int_distribution<int>(0, 4)(gen) == 0
                 ? uniform(0, 0.02)
                 : unul_din({0, 0.0044, 0.0064, 0.0084});
    return o;
}

// The candidate index nearest a monthly rate, and its |npv| as the plain search prices it.
double valoare_referinta(const FluxNumerar& flux, double r0, int k) {
    double rata = r0;
    for (int j = 1; j <= k; ++j) rata += 0.00003;
    return std::fabs(npv(rata, flux));
}

int candidat(double dae, double r0) {
    const double s = std::pow(1 + dae, 1.0 / 12) - 1;
    return static_cast<int>(std::lround((s - r0) / 0.00003));
}

class DaeRapid : public ::testing::TestWithParam<int> {};

TEST_P(DaeRapid, SelectsTheSameRateAsThePlainSearch) {
    std::mt19937_64 gen(20261212 + GetParam());
    Grafic grafic;  // kept across offers: months left by an earlier offer must not leak in
    int egale = 0;
    int indisponibile = 0;
    int aproape_egale = 0;
    for (int i = 0; i < oferte_pe_parte; ++i) {
        const Oferta o = oferta_aleatoare(gen);
        calcratacomsold({.valcr = o.valcr,
                         .DOB = o.DOB,
                         .DURCRED = o.per,
                         .cota_gest = o.gest,
                         .cota_asig = o.asig},
                        grafic);
        const auto rapid = dae_ok(o.cs, o.DOB, o.per, grafic);
        const auto simplu = dae_ok_referinta(o.cs, o.DOB, o.per, grafic);
        SCOPED_TRACE(::testing::Message()
                     << "offer " << i << ": credit " << o.valcr << ", cs " << o.cs << ", DOB "
                     << o.DOB << ", per " << o.per << ", gest " << o.gest << ", asig " << o.asig);
        ASSERT_EQ(rapid.has_value(), simplu.has_value());
        if (!simplu) {
            ++indisponibile;
            continue;
        }
        if (*rapid == *simplu || std::fabs(*rapid - *simplu) <= 1e-12 * std::fabs(*simplu)) {
            ++egale;
            continue;
        }
        // A different candidate: only acceptable where the plain search itself
        // sees the two as equal up to the rounding of its sums.
        const auto flux = flux_dae(o.cs, o.per, grafic);
        ASSERT_TRUE(flux);
        const double r0 = o.DOB / 12;
        double scara = 0;
        for (double f : *flux) scara += std::fabs(f);
        const double a = valoare_referinta(*flux, r0, candidat(*simplu, r0));
        const double b = valoare_referinta(*flux, r0, candidat(*rapid, r0));
        EXPECT_LE(std::fabs(a - b), 1e-12 * scara) << "not a near-tie: " << a << " vs " << b;
        ++aproape_egale;
    }
    std::printf("part %d: %d same DAE, %d near-ties, %d unavailable in both\n", GetParam(), egale,
                aproape_egale, indisponibile);
}

INSTANTIATE_TEST_SUITE_P(Oferte, DaeRapid, ::testing::Range(0, 4));

}  // namespace
}  // namespace olmera
