// The annual effective rate (DAE) of an offer, its cash flows, the integer
// power, NPV and IRR, and the figures of one offer from end to end.
#include "rates/dae.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "core/produs.hpp"
#include "dae_referinta.hpp"
#include "exemplu.hpp"
#include "formulas/asigurare.hpp"
#include "formulas/credit.hpp"
#include "formulas/grafic.hpp"
#include "formulas/indatorare.hpp"
#include "formulas/rata.hpp"
#include "numeric/conversii.hpp"
#include "rates/financiar.hpp"
#include "rates/tarif.hpp"
namespace {

using namespace olmera;

using namespace olmera::exemplu;
constexpr double pas_grila = 0.00003;
const double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// The bits of a double, by copy: the WebAssembly build's library has no std::bit_cast.
std::uint64_t biti(double x) {
    std::uint64_t b = 0;
    std::memcpy(&b, &x, sizeof b);
    return b;
}

// Candidate j of the grid: the starting rate plus j steps, as a running sum
// (not r0 + j * step, which rounds differently).
double candidat(double r0, int j) {
    double r = r0;
    for (int i = 0; i < j; ++i) r = r + pas_grila;
    return r;
}

double anual(double lunar) {
    return putere(1 + lunar, 12).value() - 1;
}

// The example credit of 1100 (goods 1000, no down payment) with standard
// insurance, priced over `per` months into the fixture's schedule.
class ExampleOffer : public ::testing::Test {
  protected:
    double oferta(double per, double valcr = 1100) {
        return calcratacomsold({.valcr = valcr,
                                .DOB = dob_exemplu,
                                .DURCRED = per,
                                .cota_gest = gest_exemplu,
                                .cota_asig = asig_standard},
                               g);
    }
    std::optional<double> dae(double per, double cs = 1000) {
        return dae_ok(cs, dob_exemplu, per, g);
    }

    Grafic g{};
};

TEST_F(ExampleOffer, TwelveMonthsTakesGridCandidate1214) {
    const double rata = oferta(12);
    const auto d = dae(12);
    ASSERT_TRUE(d.has_value());
    EXPECT_NEAR(*d, 0.8027782954, zece_cifre(0.8027782954));
    const double s = candidat(dob_exemplu / 12, 1214);
    EXPECT_NEAR(s, 0.05033666667, zece_cifre(0.05033666667));
    EXPECT_DOUBLE_EQ(*d, anual(s));

    // Each payment is the installment less that month's insurance.
    const auto flux = flux_dae(1000, 12, g);
    ASSERT_TRUE(flux.has_value());
    EXPECT_EQ((*flux)[0], 1000);
    EXPECT_NEAR((*flux)[1], -111.2254685, zece_cifre(111.2254685));
    for (int i = 1; i <= 12; ++i)
        EXPECT_NEAR((*flux)[i], -(rata - g.asig_lunar[i]), 1e-9) << "month " << i;
}

TEST_F(ExampleOffer, DaeByDuration) {
    struct Caz {
        double per;
        double dae;
        const char* cum;
    };
    const std::vector<Caz> cazuri = {
        {2, 2.224280966, "grid: 2 belongs to it"},
        {2.5, -0.4304044232, "IRR over 2 payments"},
        {3, 1.671135466, "IRR: 3 is above 2"},
        {6, 1.094564076, "IRR: the 6-month example offer"},
        {11, 0.8291122137, "IRR: 11 is below 12"},
        {11.6, 0.6612720428, "IRR over the 11 months the schedule wrote"},
        {12, 0.8027782954, "grid: 12 belongs to it"},
        {12.5, 0.6847498338, "grid, 12 payments (halves to even)"},
        {12.7, 0.6411418681, "grid, 13 entries, the last one 0"},
        {13.5, 0.6806893499, "grid, 14 entries, the last one 0"},
    };
    for (const auto& c : cazuri) {
        SCOPED_TRACE(testing::Message() << c.per << " months, " << c.cum);
        g = Grafic{};
        oferta(c.per);
        const auto d = dae(c.per);
        ASSERT_TRUE(d.has_value());
        EXPECT_NEAR(*d, c.dae, zece_cifre(c.dae));
    }
}

TEST_F(ExampleOffer, SixMonthsIsTheAnnualisedIrrOfItsFlows) {
    EXPECT_NEAR(oferta(6), 208.6895848, zece_cifre(208.6895848));
    const auto flux = flux_dae(1000, 6, g);
    ASSERT_TRUE(flux.has_value());
    const auto s = irr(std::span<const double>(flux->data(), 13));
    ASSERT_TRUE(s.has_value());
    EXPECT_NEAR(*s, 0.0635497362, zece_cifre(0.0635497362));
    const auto d = dae(6);
    ASSERT_TRUE(d.has_value());
    EXPECT_DOUBLE_EQ(*d, anual(*s));
}

// A schedule of the same offer must be the only source of its cash flows:
// months that an earlier, longer offer left in the schedule count for nothing.
TEST_F(ExampleOffer, MonthsLeftByAnEarlierOfferNeverReachTheDae) {
    struct Caz {
        double per;
        int n;  // payments after the whole-number conversion
    };
    for (const Caz c : {Caz{12.7, 13}, Caz{3.5, 4}, Caz{13.5, 14}, Caz{11.6, 12}}) {
        SCOPED_TRACE(testing::Message() << c.per << " months");
        g = Grafic{};
        oferta(c.per);
        const auto curat = dae(c.per);

        g = Grafic{};
        oferta(60, 5000);
        oferta(c.per);
        ASSERT_NE(g.princ_lunar[c.n], 0) << "the earlier offer should have left month " << c.n;
        const auto d = dae(c.per);
        ASSERT_TRUE(curat.has_value());
        ASSERT_TRUE(d.has_value());
        EXPECT_EQ(*d, *curat);

        const auto flux = flux_dae(1000, c.per, g);
        ASSERT_TRUE(flux.has_value());
        EXPECT_EQ((*flux)[c.n], 0);
        EXPECT_NE((*flux)[c.n - 1], 0);
    }
}

TEST_F(ExampleOffer, NoRateForFlowsWithoutASignChange) {
    // IRR case: nothing received against payments.
    for (double cs : {0.0, -500.0}) {
        SCOPED_TRACE(cs);
        oferta(6);
        EXPECT_EQ(dae(6, cs), std::nullopt);
    }
}

TEST_F(ExampleOffer, NoDaeBeyond120PaymentsOrWithoutAWholeDuration) {
    for (double per : {121.0, 121.5, 550.0, 40000.0, 1e6, nan, inf, -inf}) {
        SCOPED_TRACE(per);
        g = Grafic{};
        oferta(per);
        EXPECT_EQ(dae(per), std::nullopt);
        EXPECT_EQ(flux_dae(1000, per, g), std::nullopt);
    }
    // 120.5 rounds to 120 (even): still room for it.
    for (double per : {120.0, 120.5}) {
        SCOPED_TRACE(per);
        g = Grafic{};
        oferta(per);
        EXPECT_TRUE(dae(per).has_value());
    }
}

TEST_F(ExampleOffer, SameStateAndArgumentsGiveTheSameDae) {
    oferta(12);
    const auto prima = dae(12);
    const auto a_doua = dae(12);
    ASSERT_TRUE(prima.has_value());
    EXPECT_EQ(prima, a_doua);
}

// dae_ok may take shortcuts; it must still agree with the plain grid search.
TEST_F(ExampleOffer, AgreesWithTheReferenceSearch) {
    struct Caz {
        double valcr, per, cs;
    };
    const std::vector<Caz> cazuri = {
        {1100, 1, 1000},    {1100, 2, 1000},  {1100, 6, 1000},  {1100, 12, 1000},
        {1100, 12.7, 1000}, {5000, 24, 4900}, {3100, 60, 3000}, {30100, 120, 30000},
        {610, 36, 300},     {1100, 12, 200},
    };
    for (const auto& c : cazuri) {
        SCOPED_TRACE(testing::Message() << c.valcr << " over " << c.per << " months, cs " << c.cs);
        g = Grafic{};
        oferta(c.per, c.valcr);
        EXPECT_EQ(dae_ok(c.cs, dob_exemplu, c.per, g),
                  dae_ok_referinta(c.cs, dob_exemplu, c.per, g));
    }
}

// Month m pays 40 of principal, or takes 20 back, in turn.
void g_alterneaza(Grafic& g, int m) {
    g.princ_lunar[m] = m % 2 == 0 ? 40 : -20;
}

// A hand-made schedule: only principal, `plata` each month for 12 months.
Grafic doar_principal(double plata) {
    Grafic g{};
    for (int m = 1; m <= 12; ++m) g.princ_lunar[m] = plata;
    return g;
}

TEST(DaeGrid, RateAboveTheGridTakesTheTopCandidate) {
    // 1000 repaid by 12 x 300: about 29 % a month, far above r0 + 0.18.
    const Grafic g = doar_principal(300);
    const auto d = dae_ok(1000, dob_exemplu, 12, g);
    ASSERT_TRUE(d.has_value());
    EXPECT_DOUBLE_EQ(*d, anual(candidat(dob_exemplu / 12, 6000)));
}

TEST(DaeGrid, RateBelowTheStartingRateGivesExactlyZero) {
    // 1000 repaid by 12 x 50: a negative true rate; the absolute NPV is
    // smallest at the starting candidate, which is never selected.
    const Grafic g = doar_principal(50);
    const auto d = dae_ok(1000, dob_exemplu, 12, g);
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(*d, 0.0);
}

// The grid priced only near its minimum chooses as the whole grid does, to
// the last bit: schedules of every shape, the edges of the grid, flows that
// tie everywhere, flows too large for the bounds.
TEST(DaeGrid, PricedInPartChoosesAsTheWholeGrid) {
    struct Caz {
        std::string nume;
        double cs, DOB, per;
        Grafic g;
    };
    auto plata = [](double suma, int luni, double dobanda_luna = 0) {
        Grafic g{};
        for (int m = 1; m <= luni; ++m) {
            g.princ_lunar[m] = suma;
            g.dob_lunar[m] = dobanda_luna;
        }
        return g;
    };
    Grafic alternant{};
    for (int m = 1; m <= 60; ++m) g_alterneaza(alternant, m);
    std::vector<Caz> cazuri = {
        {"the example's 12 months", 1000, dob_exemplu, 12, {}},
        {"rate above the grid", 1000, dob_exemplu, 12, plata(300, 12)},
        {"rate below the start", 1000, dob_exemplu, 12, plata(50, 12)},
        {"no flows at all: every candidate ties", 0, dob_exemplu, 24, Grafic{}},
        {"nothing received, payments out", 0, dob_exemplu, 24, plata(40, 24)},
        {"payments in, not out", 1000, dob_exemplu, 36, plata(-40, 36)},
        {"a negative amount received", -1000, dob_exemplu, 48, plata(30, 48)},
        {"flows beyond any bound", 1e300, dob_exemplu, 60, plata(1e299, 60)},
        {"flows changing sign month by month", 500, 0.07, 60, alternant},
        {"a fractional duration", 1000, dob_exemplu, 59.5, plata(25, 59, 3)},
        {"120 payments", 1000, 0.07, 120, plata(12, 120, 1)},
        {"zero interest", 1000, 0, 24, plata(45, 24)},
    };
    calcratacomsold(parametri_exemplu(12), cazuri[0].g);
    std::mt19937_64 gen(20261212);
    auto u = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(gen); };
    for (int i = 0; i < 3000; ++i) {
        Grafic g{};
        const double per = i % 3 == 0 ? u(12, 121) : std::floor(u(12, 121));
        const double valcr = u(100, 30100);
        calcratacomsold({.valcr = valcr,
                         .DOB = i % 2 == 0 ? 0.167 : 0.07,
                         .DURCRED = per,
                         .cota_gest = u(0, 0.03),
                         .cota_asig = u(0, 0.01)},
                        g);
        cazuri.push_back({"random " + std::to_string(i), valcr - 100 + u(-300, 300),
                          i % 2 == 0 ? 0.167 : 0.07, per, g});
    }
    for (const auto& c : cazuri) {
        SCOPED_TRACE(c.nume);
        const auto partial = dae_ok(c.cs, c.DOB, c.per, c.g);
        const auto complet = dae_ok_grila_completa(c.cs, c.DOB, c.per, c.g);
        ASSERT_EQ(partial.has_value(), complet.has_value());
        if (complet) {
            ASSERT_EQ(biti(*partial), biti(*complet));
        }
    }
}

TEST(CashFlows, PaymentIsCommissionPlusInterestThenPrincipalWithoutInsurance) {
    Grafic g{};
    // Summed in another order these would give 1, not 0.
    g.gest_lunar[1] = 1;
    g.dob_lunar[1] = 1e16;
    g.princ_lunar[1] = -1e16;
    g.asig_lunar[1] = 5;
    g.gest_lunar[2] = 2;
    g.dob_lunar[2] = 3;
    g.princ_lunar[2] = 4;
    g.asig_lunar[2] = 7;
    const auto flux = flux_dae(800, 2, g);
    ASSERT_TRUE(flux.has_value());
    EXPECT_EQ((*flux)[0], 800);
    EXPECT_EQ((*flux)[1], 0);
    EXPECT_EQ((*flux)[2], -9);
}

TEST(CashFlows, OnlyMonthsTheScheduleWroteCount) {
    Grafic g{};
    for (int m = 1; m <= 20; ++m) g.princ_lunar[m] = m;
    struct Caz {
        double per;
        int ultima_plata;  // last entry taken from the schedule
    };
    const std::vector<Caz> cazuri = {
        {12, 12}, {12.7, 12}, {3.5, 3}, {2.5, 2}, {0.6, 1}, {0.4, 0}, {0, 0}, {-3, 0}, {120, 20},
    };
    for (const auto& c : cazuri) {
        SCOPED_TRACE(c.per);
        const auto flux = flux_dae(1000, c.per, g);
        ASSERT_TRUE(flux.has_value());
        EXPECT_EQ((*flux)[0], 1000);
        for (int i = 1; i < static_cast<int>(flux->size()); ++i)
            EXPECT_EQ((*flux)[i], i <= c.ultima_plata ? -static_cast<double>(i) : 0.0)
                << "entry " << i;
    }
}

TEST(CashFlows, NonFiniteFlowGivesNoDae) {
    Grafic g = doar_principal(100);
    g.dob_lunar[3] = inf;
    EXPECT_EQ(flux_dae(1000, 12, g), std::nullopt);
    EXPECT_EQ(dae_ok(1000, dob_exemplu, 12, g), std::nullopt);
    EXPECT_EQ(dae_ok(1000, dob_exemplu, 6, g), std::nullopt);
}

TEST(Putere, WholePowerOfTheRoundedExponent) {
    struct Caz {
        double ex;
        std::optional<double> asteptat;
    };
    const std::vector<Caz> cazuri = {
        {0, 1.0},
        {-3, 1.0},
        {1, 1.5},
        {2, 2.25},
        {2.5, 2.25},
        {3.5, 5.0625},
        {4, 5.0625},
        {-0.5, 1.0},
        {40000, std::nullopt},
        {nan, std::nullopt},
    };
    for (const auto& c : cazuri) {
        SCOPED_TRACE(c.ex);
        EXPECT_EQ(putere(1.5, c.ex), c.asteptat);
    }
    // Twelve multiplications, not a library power.
    double produs = 1.0;
    for (int i = 0; i < 12; ++i) produs *= 1.01;
    EXPECT_EQ(putere(1.01, 12), produs);
}

TEST(Npv, FirstValueIsAlreadyOnePeriodOut) {
    const std::vector<double> v = {100, 110, 121};
    // 100 / 1.1 + 110 / 1.21 + 121 / 1.331, each term 90.90...
    EXPECT_NEAR(npv(0.1, v), 3 * (100 / 1.1), 1e-12);
    EXPECT_DOUBLE_EQ(npv(0, v), 331);
    EXPECT_EQ(npv(0.05, std::vector<double>{}), 0);
    // Trailing zeros change nothing.
    const std::vector<double> cu_zerouri = {100, 110, 121, 0, 0, 0};
    EXPECT_EQ(npv(0.07, cu_zerouri), npv(0.07, v));
}

TEST(Irr, KnownRootsToFullPrecision) {
    struct Caz {
        std::string nume;
        std::vector<double> flux;
        double guess;
        double radacina;
    };
    const std::vector<Caz> cazuri = {
        {"one period", {-100, 110}, 0.1, 0.1},
        {"two periods", {-100, 0, 121}, 0.1, 0.1},
        {"from a distant guess", {-100, 110}, 5, 0.1},
        {"from a guess near -1", {-100, 110}, -0.9, 0.1},
        // Root of these exact doubles, found with 50-digit arithmetic.
        {"six equal payments",
         {-1000, 208.69, 208.69, 208.69, 208.69, 208.69, 208.69},
         0.1,
         0.06829068381871623},
        {"six equal payments and trailing zeros",
         {-1000, 208.69, 208.69, 208.69, 208.69, 208.69, 208.69, 0, 0, 0, 0, 0, 0},
         0.1,
         0.06829068381871623},
        {"received first, repaid after", {1000, -1100}, 0.1, 0.1},
    };
    for (const auto& c : cazuri) {
        SCOPED_TRACE(c.nume);
        const auto r = irr(c.flux, c.guess);
        ASSERT_TRUE(r.has_value());
        // The rate reaches npv only through 1 + rate, so no solver can do
        // better than the spacing of doubles near 1 + rate: allow two of them.
        EXPECT_NEAR(*r, c.radacina, 2 * std::numeric_limits<double>::epsilon() * (1 + c.radacina));
    }
}

TEST(Irr, ReportsFailureInsteadOfThrowing) {
    const std::vector<std::vector<double>> cazuri = {
        {100, 50},        // all positive
        {-100, -50},      // all negative
        {0, 0, 0},        // all zeros
        {},               // nothing
        {1, -1, 1},       // a sign change, but npv > 0 at every rate above -1
        {-100, 0, 0, 0},  // one payment and zeros
    };
    for (const auto& flux : cazuri) {
        SCOPED_TRACE(testing::PrintToString(flux));
        std::optional<double> r;
        EXPECT_NO_THROW(r = irr(flux));
        EXPECT_EQ(r, std::nullopt);
    }
}

// Income 3000, no other installments or debts, goods 1000, no down payment,
// 12 months, Standard insurance: every formula in the order the cycle calls
// it, and the texts the window shows.
TEST(ExampleOfferEndToEnd, ThousandOverTwelveMonthsWithStandardInsurance) {
    const double venit = 3000, alte_rate = 0, alte_datorii = 0;
    const double val_produs = 1000, val_avans = 0, durata = 12;
    const double cota_acordare = 0, cota_gest = 0.02, credit_max = 30000;
    const CoteAsigurare cote{0.0044, 0.0064, 0.0084};

    const double suma_credit = valcredit(val_produs, cota_acordare, val_avans, 100);
    const double dobanda = cota_reducere(durata, suma_credit, produs_olmera.tarif);
    const double cota_asig = procent_asig(1, cote).value_or(0);
    const double suma_gest = calccomgestsold(suma_credit, cota_gest);
    Grafic g{};
    const double rata = calcratacomsold({.valcr = suma_credit,
                                         .DOB = dobanda,
                                         .DURCRED = durata,
                                         .cota_gest = cota_gest,
                                         .cota_asig = cota_asig},
                                        g);
    const double indice = INDBNR(venit, alte_rate, rata, alte_datorii);
    const auto suma_max = sumacccomsold({.sal = venit,
                                         .DOB = dobanda,
                                         .comision = cota_acordare,
                                         .per = durata,
                                         .ibnr = indice,
                                         .asi = cota_asig,
                                         .arate = alte_rate,
                                         .adat = alte_datorii,
                                         .cl = cota_gest,
                                         .credit_max = credit_max,
                                         .suma_fixa = 100,
                                         .limita_indatorare = 0.35});
    const double cost =
        DOBAFERENTA(rata, val_produs, durata) + (val_produs - val_avans) * cota_acordare;
    const double dae = dae_ok(val_produs - val_avans, dobanda, durata, g).value_or(0);

    EXPECT_EQ(suma_credit, 1100);
    EXPECT_EQ(dobanda, 0.167);
    EXPECT_EQ(format_numar(dobanda * 100, " 0.00"), " 16.70");
    EXPECT_EQ(format_numar(suma_gest, "0.00"), "22.00");
    EXPECT_EQ(format_numar(rata, "0.00"), "116.07");
    EXPECT_EQ(text_general(g.asig_lunar[1]), "4.84");
    EXPECT_EQ(format_numar(indice * 100, "0.00"), "3.87");
    EXPECT_EQ(format_numar(suma_max.value() + val_avans, "0.00"), "9851.28");
    EXPECT_EQ(format_numar(cost, "0.00"), "392.79");
    EXPECT_EQ(format_numar(dae * 100, "0.00"), "80.28");
}

}  // namespace
