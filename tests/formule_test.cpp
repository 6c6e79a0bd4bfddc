// The credit formulas: installment and schedule, insurance and commission,
// credit value and cost, indebtedness index, maximum accepted sum and the
// interest-rate rule.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/produs.hpp"
#include "exemplu.hpp"
#include "formulas/asigurare.hpp"
#include "formulas/credit.hpp"
#include "formulas/grafic.hpp"
#include "formulas/indatorare.hpp"
#include "formulas/rata.hpp"
#include "rates/tarif.hpp"
namespace {

using namespace olmera;

using namespace olmera::exemplu;

// ---------------------------------------------------------------- schedule

// A schedule pre-filled with a marker, so that months a call did not write
// stand out from months it wrote (a fresh schedule is all zeros, which a
// call may also write).
class Schedule : public ::testing::Test {
  protected:
    // Compared exactly, so it must be exactly representable in binary, as -7777.25 is.
    static constexpr double marcaj = -7777.25;

    // Every test starts with each month of g, month 0 included, set to the marker; tests calling
    // the formula more than once refill it themselves.
    void SetUp() override { umple(g, marcaj); }

    static void umple(Grafic& grafic, double valoare) {
        for (auto* serie : serii(grafic)) serie->fill(valoare);
    }
    // The five series in schedule order, interest, commission, insurance, principal, balance; the
    // arrays built in later tests use the same order.
    static std::array<Grafic::Serie*, 5> serii(Grafic& grafic) {
        return {&grafic.dob_lunar, &grafic.gest_lunar, &grafic.asig_lunar, &grafic.princ_lunar,
                &grafic.sold_lunar};
    }

    Grafic g;
};

TEST_F(Schedule, TwelveMonthExampleOfferMonthByMonth) {
    // Returns the installment and writes months 1 to 12 of g.
    const double rata = calcratacomsold(parametri_exemplu(12), g);
    EXPECT_NEAR(rata, 116.0654685, zece_cifre(116.0654685));

    struct Luna {
        int m;
        double dob, gest, asig, princ, sold;
    };
    // Month 1: interest 1100 * 0.167 / 12 = 15.30833333, commission 1100 * 0.02 = 22, insurance
    // 1100 * 0.0044 = 4.84, principal the installment less these, 116.0654685 - 42.14833333 =
    // 73.917, balance 1100 - 73.917 = 1026.082865. Month 2 applies the same rates to 1026.082865,
    // e.g. commission 20.52165730.
    const std::vector<Luna> luni = {
        {1, 15.30833333, 22, 4.84, 73.91713514, 1026.082865},
        {2, 14.27965320, 20.52165730, 4.514764605, 76.74939337, 949.3334715},
    };
    for (const auto& l : luni) {
        SCOPED_TRACE("month " + std::to_string(l.m));
        EXPECT_NEAR(g.dob_lunar[l.m], l.dob, zece_cifre(l.dob));
        EXPECT_NEAR(g.gest_lunar[l.m], l.gest, zece_cifre(l.gest));
        EXPECT_NEAR(g.asig_lunar[l.m], l.asig, zece_cifre(l.asig));
        EXPECT_NEAR(g.princ_lunar[l.m], l.princ, zece_cifre(l.princ));
        EXPECT_NEAR(g.sold_lunar[l.m], l.sold, zece_cifre(l.sold));
    }
    // The last principal repays whatever balance month 11 left.
    EXPECT_NEAR(g.princ_lunar[12], 111.7823417, zece_cifre(111.7823417));
    // Paid off up to floating-point residue.
    EXPECT_NEAR(g.sold_lunar[12], 0, 1e-10);
    // Month 0 does not exist.
    for (auto* serie : serii(g)) EXPECT_EQ((*serie)[0], marcaj);
}

struct CazRata {
    std::string nume;
    double valcr, durata, cota_asig;
    double rata;
    int ultima_luna;  // last month the call writes
};

// The one-month case traced: Rm = (0.02 * 12 + 0.167 + 0.0044 * 12) / 12 = 0.0383166..., and 1100
// * (1 + Rm) = 1142.148333.
TEST_F(Schedule, InstallmentAndTheMonthsItWrites) {
    const std::vector<CazRata> cazuri = {
        {"12-month example offer", 1100, 12, asig_standard, 116.0654685, 12},
        {"one month: the credit times one plus the rate", 1100, 1, asig_standard, 1142.148333, 1},
        {"fractional duration: real power, whole months", 1100, 12.5, asig_standard, 112.3943339,
         12},
        {"negative duration: formula as written, month 1 only", 1100, -5, asig_standard,
         -203.7742032, 1},
        {"no credit: installment 0", 0, 12, asig_standard, 0, 12},
        {"zero duration: installment 0, month 1 still written", 1100, 0, asig_standard, 0, 1},
        {"no insurance", 1100, 12, 0, 113.1077847, 12},
        {"60 months", 1100, 60, asig_standard, 47.08067520, 60},
    };
    for (const auto& c : cazuri) {
        SCOPED_TRACE(c.nume);
        // Refilled per case, so a month written by an earlier case cannot pass for one written by
        // this case.
        umple(g, marcaj);
        const double rata = calcratacomsold({.valcr = c.valcr,
                                             .DOB = dob_exemplu,
                                             .DURCRED = c.durata,
                                             .cota_gest = gest_exemplu,
                                             .cota_asig = c.cota_asig},
                                            g);
        EXPECT_NEAR(rata, c.rata, zece_cifre(c.rata));
        for (auto* serie : serii(g)) {
            // Months 1 to ultima_luna must be written and the next one untouched: 12.5 writes 12,
            // while zero and negative durations still write month 1.
            for (int m = 1; m <= c.ultima_luna; ++m)
                EXPECT_NE((*serie)[m], marcaj) << "month " << m;
            EXPECT_EQ((*serie)[c.ultima_luna + 1], marcaj) << "month " << c.ultima_luna + 1;
        }
    }
}

TEST_F(Schedule, BalanceIsPaidOffAfterTheLastMonth) {
    for (double durata : {1.0, 6.0, 12.0, 60.0}) {
        SCOPED_TRACE(durata);
        calcratacomsold(parametri_exemplu(durata), g);
        // The cast truncates to the last whole month, whose balance must be zero.
        EXPECT_NEAR(g.sold_lunar[static_cast<int>(durata)], 0, 1e-9);
    }
}

TEST_F(Schedule, NoCreditWritesAScheduleOfZeros) {
    EXPECT_EQ(calcratacomsold({.valcr = 0,
                               .DOB = dob_exemplu,
                               .DURCRED = 12,
                               .cota_gest = gest_exemplu,
                               .cota_asig = asig_standard},
                              g),
              0);
    // With no credit every charge and the balance are exactly zero, not merely small.
    for (auto* serie : serii(g))
        for (int m = 1; m <= 12; ++m) EXPECT_EQ((*serie)[m], 0) << "month " << m;
}

TEST_F(Schedule, NoInsuranceChargesNoInsuranceInAnyMonth) {
    calcratacomsold({.valcr = 1100,
                     .DOB = dob_exemplu,
                     .DURCRED = 12,
                     .cota_gest = gest_exemplu,
                     .cota_asig = 0},
                    g);
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(g.asig_lunar[m], 0) << "month " << m;
    EXPECT_NEAR(g.sold_lunar[12], 0, 1e-10);
}

TEST_F(Schedule, ShorterScheduleKeepsTheMonthsALongerOneWroteAbove) {
    calcratacomsold(parametri_exemplu(60), g);
    // A snapshot after 60 months, and a zero-initialized schedule given the 12-month run, to
    // compare against.
    const Grafic dupa_60 = g;
    Grafic proaspat{};
    calcratacomsold(parametri_exemplu(12), proaspat);

    // The 12-month run over the 60-month schedule rewrites months 1 to 12 only; the call clears
    // nothing beyond its own duration.
    calcratacomsold(parametri_exemplu(12), g);
    const std::array<const Grafic::Serie*, 5> acum = {&g.dob_lunar, &g.gest_lunar, &g.asig_lunar,
                                                      &g.princ_lunar, &g.sold_lunar};
    const std::array<const Grafic::Serie*, 5> vechi = {&dupa_60.dob_lunar, &dupa_60.gest_lunar,
                                                       &dupa_60.asig_lunar, &dupa_60.princ_lunar,
                                                       &dupa_60.sold_lunar};
    const std::array<const Grafic::Serie*, 5> nou = {&proaspat.dob_lunar, &proaspat.gest_lunar,
                                                     &proaspat.asig_lunar, &proaspat.princ_lunar,
                                                     &proaspat.sold_lunar};
    for (std::size_t k = 0; k < acum.size(); ++k) {
        SCOPED_TRACE("series " + std::to_string(k));
        for (int m = 1; m <= 12; ++m) EXPECT_EQ((*acum[k])[m], (*nou[k])[m]) << "month " << m;
        for (int m = 13; m <= 60; ++m) EXPECT_EQ((*acum[k])[m], (*vechi[k])[m]) << "month " << m;
        // Month 61 was never written: still the marker.
        EXPECT_EQ((*acum[k])[61], marcaj);
    }
}

// The schedule between two guard arrays: a write past month 600 of the last
// series lands in the guard behind it, and one past month 600 of any other
// series lands in month 0 of the next.
struct GraficPazit {
    std::array<double, 16> inainte;
    Grafic grafic;
    std::array<double, 16> dupa;
};

TEST(ScheduleBound, DurationOfAMillionMonthsStopsAtMonth600) {
    constexpr double paza = 424242.5;
    // Value-initialized, so the schedule starts at zero and month 0 of each series can be checked
    // for 0 afterwards.
    GraficPazit p{};
    p.inainte.fill(paza);
    p.dupa.fill(paza);

    const double rata = calcratacomsold(parametri_exemplu(1e6), p.grafic);

    // (1 + Rm)^1e6 is infinite: the installment is the interest-like charge
    // alone and the balance never falls.
    EXPECT_NEAR(rata, 42.14833333, zece_cifre(42.14833333));
    // 42.14833333 is 15.30833333 interest + 22 commission + 4.84 insurance, month 1's charges on
    // 1100; with no principal the balance stays 1100 and month 600's interest equals month 1's.
    EXPECT_NEAR(p.grafic.sold_lunar[600], 1100, 1e-6);
    EXPECT_NEAR(p.grafic.dob_lunar[600], 15.30833333, 1e-6);
    // Unchanged guards show nothing was written outside the schedule.
    for (double v : p.inainte) EXPECT_EQ(v, paza);
    for (double v : p.dupa) EXPECT_EQ(v, paza);
    // Month 0 of each series is still 0: a write past month 600 of the previous series would have
    // landed there.
    EXPECT_EQ(p.grafic.dob_lunar[0], 0);
    EXPECT_EQ(p.grafic.gest_lunar[0], 0);
    EXPECT_EQ(p.grafic.asig_lunar[0], 0);
    EXPECT_EQ(p.grafic.princ_lunar[0], 0);
    EXPECT_EQ(p.grafic.sold_lunar[0], 0);
}

// ------------------------------------------------- insurance and commission

TEST(InsuranceRate, ByOptionIndexAndNoValueOutsideTheList) {
    const CoteAsigurare cote{0.0044, 0.0064, 0.0084};
    struct Caz {
        std::int16_t a;
        std::optional<double> asteptat;
    };
    // Option 0 is no insurance (0.0), 1 to 3 pick the listed rates in order, and any other index,
    // negative or past the end, gives no value.
    const std::vector<Caz> cazuri = {
        {0, 0.0}, {1, 0.0044}, {2, 0.0064}, {3, 0.0084}, {-1, std::nullopt}, {4, std::nullopt},
    };
    for (const auto& c : cazuri) {
        SCOPED_TRACE(c.a);
        EXPECT_EQ(procent_asig(c.a, cote), c.asteptat);
    }
    // The cycle reads a missing value as no insurance.
    EXPECT_EQ(procent_asig(-1, cote).value_or(0), 0);
}

TEST(ManagementCommission, RateTimesTheWholeCredit) {
    // 1100 * 0.02 = 22: the rate applies to the whole credit, with no duration involved.
    EXPECT_DOUBLE_EQ(calccomgestsold(1100, 0.02), 22);
    EXPECT_EQ(calccomgestsold(1100, 0), 0);
    // Same as the commission of month 1 of the schedule.
    Grafic g{};
    calcratacomsold({.valcr = 1100,
                     .DOB = dob_exemplu,
                     .DURCRED = 12,
                     .cota_gest = 0.02,
                     .cota_asig = asig_standard},
                    g);
    // Exact equality: month 1's commission is computed on the untouched 1100, as the standalone
    // function's is.
    EXPECT_EQ(calccomgestsold(1100, 0.02), g.gest_lunar[1]);
}

// ------------------------------------------------------ credit value, cost

TEST(CreditValue, FinancedPartPlusTheFixedHundred) {
    struct Caz {
        double cs1, comision, avans, asteptat;
    };
    // Traced: 1000 - 200 + 100 = 900; the commission multiplies the financed part before the fixed
    // 100 is added, (1000 - 200) * 1.05 + 100 = 940; a down payment above the goods gives -100, as
    // nothing clamps; with no goods the result is 0, not the fixed 100.
    const std::vector<Caz> cazuri =
        {
            {1000, 0, 0, 1100},     {1000, 0, 200, 900},
            {0, 0, 300, 0},  // no goods: 0 whatever the down payment
            {0, 0.05, 0, 0},        {1000, 0, 1200, -100},
            {1000, 0, 950, 150},    {0.01, 0, 0, 100.01},
            {1000, 0.05, 200, 940},
        };
    for (const auto& c : cazuri) {
        SCOPED_TRACE(testing::Message()
                     << c.cs1 << " goods, " << c.avans << " down, " << c.comision << " commission");
        // The fixed amount is the last argument, 100 in every case.
        EXPECT_DOUBLE_EQ(valcredit(c.cs1, c.comision, c.avans, 100), c.asteptat);
    }
}

TEST(CreditCost, InstallmentsOverTheDurationLessTheBase) {
    // 116.0654685 * 12 - 1000 = 392.785622; zero duration leaves only -1000; a fractional duration
    // multiplies as it stands, 100 * 12.5 = 1250.
    EXPECT_NEAR(DOBAFERENTA(116.0654685, 1000, 12), 392.785622, zece_cifre(392.785622));
    EXPECT_EQ(DOBAFERENTA(116.0654685, 1000, 0), -1000);
    EXPECT_DOUBLE_EQ(DOBAFERENTA(100, 0, 12.5), 1250);
}

// ------------------------------------------------------ indebtedness index

TEST(IndebtednessIndex, ShareOfTheIncomeAfterDebts) {
    struct Caz {
        std::string nume;
        double vn, Td, rkelm, tad, asteptat;
    };
    // Traced: (200 + 116.07) / 3000 = 0.1053566667; (40 + 60) / (1000 - 1500) = -0.2, returned as
    // 0.2; when income less debts is 0 the index is 0 rather than a division by zero.
    const std::vector<Caz> cazuri = {
        {"other installments and own", 3000, 200, 116.07, 0, 0.1053566667},
        {"12-month example offer", 3000, 0, 116.0654685, 0, 0.03868848949},
        {"debts above income: absolute value", 1000, 40, 60, 1500, 0.2},
        {"negative installments: absolute value", 1000, 0, -300, 0, 0.3},
        {"income equal to debts: 0, not infinite", 1000, 50, 50, 1000, 0},
        {"no income", 0, 200, 150, 0, 0},
    };
    for (const auto& c : cazuri) {
        SCOPED_TRACE(c.nume);
        EXPECT_NEAR(INDBNR(c.vn, c.Td, c.rkelm, c.tad), c.asteptat, zece_cifre(c.asteptat));
    }
}

TEST(IndebtednessIndex, ReachesTheLimitExactly) {
    // (200 + 150) / 1000 rounds to the same double as the literal 0.35, so exact equality holds.
    EXPECT_EQ(INDBNR(1000, 200, 150, 0), 0.35);
}

// ---------------------------------------------------- maximum accepted sum

struct CazSuma {
    std::string nume;
    double sal, adat, arate, ibnr, comision;
    std::optional<double> asteptat;  // empty: refused
};

// Fixes everything but the case's fields: the example rate and insurance, 12 months, cap 30000,
// fixed sum 100, limit 0.35.
std::optional<double> suma_exemplu(const CazSuma& c) {
    return sumacccomsold({.sal = c.sal,
                          .DOB = dob_exemplu,
                          .comision = c.comision,
                          .per = 12,
                          .ibnr = c.ibnr,
                          .asi = asig_standard,
                          .arate = c.arate,
                          .adat = c.adat,
                          .cl = gest_exemplu,
                          .credit_max = 30000,
                          .suma_fixa = 100,
                          .limita_indatorare = 0.35});
}

TEST(MaximumSum, TwelveMonthOffers) {
    // "accepted" traced: Rm ≈ 0.0383167, D = 1 - (1 + Rm)^-12 ≈ 0.36314, so 3000 * 0.35 / (Rm / D)
    // ≈ 9951.28, less the fixed 100. A capped result is the cap itself, even above the limit,
    // divided by 1 plus the granting commission: 30000 / 1.25 = 24000. No income leaves just -100.
    const std::vector<CazSuma> cazuri = {
        {"accepted", 3000, 0, 0, 0.1, 0, 9851.280215},
        {"refused above the limit", 3000, 0, 0, 0.4, 0, std::nullopt},
        {"cap wins over the index", 100000, 0, 0, 0.5, 0, 30000},
        {"cap reduced by the granting commission", 100000, 0, 0, 0.1, 0.25, 24000},
        {"no income", 0, 0, 0, 0, 0, -100},
        {"index exactly at the limit is accepted", 1000, 0, 200, 0.35, 0, 1321.611459},
        {"other installments above the room: negative", 1000, 0, 500, 0.1, 0, -1521.611459},
        {"other debts and installments", 3000, 500, 100, 0.2, 0, 7244.992539},
    };
    for (const auto& c : cazuri) {
        SCOPED_TRACE(c.nume);
        const auto suma = suma_exemplu(c);
        // Refusal or acceptance must match before any value is compared.
        ASSERT_EQ(suma.has_value(), c.asteptat.has_value());
        if (suma) {
            EXPECT_NEAR(*suma, *c.asteptat, zece_cifre(*c.asteptat));
        }
    }
}

// A computed maximum of exactly -1 RON is a maximum like any other, not a
// refusal: the refusal is no longer a number the formula can also reach.
TEST(MaximumSum, AComputedMinusOneIsNoRefusal) {
    // X - 100 = -1 needs X = 99: the room in the income that prices a credit of 99.
    const double Rm = ((gest_exemplu * 12 + dob_exemplu) + asig_standard * 12) / 12;
    // Rm and D in the formula's own order, so the doubles agree with those inside sumacccomsold.
    const double D = 1 - 1 / std::pow(Rm + 1, 12);
    // The income whose room, 0.35 of it, prices exactly a credit of 99 over 12 months.
    const double venit = 99 * (Rm / D) / 0.35;
    CazSuma c{"", venit, 0, 0, 0.1, 0, {}};
    const auto suma = suma_exemplu(c);
    ASSERT_TRUE(suma.has_value());
    // Near, not equal: solving backwards for the income adds floating-point error.
    EXPECT_NEAR(*suma, -1, 1e-9);
}

TEST(MaximumSum, IndexComputedAtTheLimitIsAccepted) {
    // The index as INDBNR computes it, exactly 0.35, must not be refused as above the limit.
    const double indice = INDBNR(1000, 200, 150, 0);
    const auto suma = suma_exemplu({"", 1000, 0, 200, indice, 0, {}});
    ASSERT_TRUE(suma.has_value());
    EXPECT_NEAR(*suma, 1321.611459, zece_cifre(1321.611459));
}

TEST(MaximumSum, CreditEqualToTheCapIsNotCappedSoTheIndexDecides) {
    // The largest credit of an income of 3000, in the formula's own order.
    const double Rm = ((gest_exemplu * 12 + dob_exemplu) + asig_standard * 12) / 12;
    // The same operation order as the function, so X matches its internal value bit for bit.
    const double X = ((3000 * 0.35) / 1) / (Rm / (1 - 1 / std::pow(Rm + 1, 12)));
    auto suma = [&](double ibnr, double credit_max) {
        return sumacccomsold({.sal = 3000,
                              .DOB = dob_exemplu,
                              .comision = 0,
                              .per = 12,
                              .ibnr = ibnr,
                              .asi = asig_standard,
                              .arate = 0,
                              .adat = 0,
                              .cl = gest_exemplu,
                              .credit_max = credit_max,
                              .suma_fixa = 100,
                              .limita_indatorare = 0.35});
    };
    // A cap equal to X does not cap, so the index 0.4, above the limit, refuses.
    EXPECT_EQ(suma(0.4, X), std::nullopt);
    // Accepted at 0.1: X less the fixed 100.
    EXPECT_DOUBLE_EQ(suma(0.1, X).value(), X - 100);
    // One step below X the cap applies and is returned as it stands, even with the index 0.4 above
    // the limit.
    const double sub = std::nextafter(X, 0.0);
    EXPECT_EQ(suma(0.4, sub), sub);
}

// ------------------------------------------------------ interest-rate rule

TEST(InterestRate, ByDurationAndCreditValue) {
    struct Caz {
        double per, suma_credit, asteptat;
    };
    // From the cases: 0.07 only when the duration is within 6 to 12 months and the credit outside
    // 510 to 3000; every other duration, 0 and negative included, gets 0.167, and each band's
    // bounds are inclusive.
    const std::vector<Caz> cazuri = {
        {6, 510, 0.167},     {12, 510, 0.167},     {6, 3000, 0.167},   {12, 3000, 0.167},
        {9, 1100, 0.167},    {6, 509.99, 0.07},    {12, 509.99, 0.07}, {6, 3000.01, 0.07},
        {12, 3000.01, 0.07}, {12, 0, 0.07},        {5.99, 100, 0.167}, {5.99, 5000, 0.167},
        {12.01, 100, 0.167}, {12.01, 5000, 0.167}, {13, 100, 0.167},   {60, 5000, 0.167},
        {0, 100, 0.167},     {-3, 5000, 0.167},
    };
    for (const auto& c : cazuri) {
        SCOPED_TRACE(testing::Message() << c.per << " months, credit " << c.suma_credit);
        EXPECT_EQ(cota_reducere(c.per, c.suma_credit, produs_olmera.tarif), c.asteptat);
    }
}

// The commission rule shares the interest rule's bands; where it names no
// rate the cycle keeps the previous one.
TEST(ManagementCommissionRate, ByDurationAndCreditValue) {
    struct Caz {
        double per, suma_credit;
        std::optional<double> asteptat;
    };
    // From the cases: within 6 to 12 months, 0.02 for credits of 510 to 3000, 0.004 above 3000 and
    // no rate below 510; above 12 and up to 60 months, 0.015 whatever the credit; outside 6 to 60
    // months, no rate.
    const std::vector<Caz> cazuri = {
        {6, 510, 0.02},
        {12, 3000, 0.02},
        {9, 1100, 0.02},
        {6, 3000.01, 0.004},
        {12, 30100, 0.004},
        {6, 509.99, std::nullopt},
        {12, 0, std::nullopt},
        {12.01, 100, 0.015},
        {60, 30100, 0.015},
        {24, 0, 0.015},
        {60.01, 1100, std::nullopt},
        {5.99, 1100, std::nullopt},
        {0, 1100, std::nullopt},
        {-3, 1100, std::nullopt},
    };
    for (const auto& c : cazuri) {
        SCOPED_TRACE(testing::Message() << c.per << " months, credit " << c.suma_credit);
        EXPECT_EQ(cota_gestiune(c.per, c.suma_credit, produs_olmera.tarif), c.asteptat);
    }
}

}  // namespace
