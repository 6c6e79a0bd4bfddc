// The engine's own power: correctly rounded against MPFR over the engine's
// range and at the ends of the double range, C's rules for the special
// values, and the successive powers of a schedule the very same doubles.
#include "numeric/putere_reala.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "putere_argumente.hpp"

namespace {

using olmera::putere_reala;
using olmera::PuteriSuccesive;
using olmera::test::ArgumentePutere;

constexpr double inf = std::numeric_limits<double>::infinity();
const double nan = std::numeric_limits<double>::quiet_NaN();

std::uint64_t biti(double x) {
    return std::bit_cast<std::uint64_t>(x);
}

void verifica_rotunjirea(const std::vector<ArgumentePutere>& argumente) {
    int gresite = 0;
    for (const auto a : argumente) {
        const double obtinut = putere_reala(a.baza, a.exponent);
        const auto ref = olmera::test::referinta(a, obtinut);
        if (biti(obtinut) != biti(ref.corect) && ++gresite <= 10)
            ADD_FAILURE() << std::hexfloat << a.baza << " ^ " << a.exponent << " = " << obtinut
                          << ", correctly rounded " << ref.corect << std::defaultfloat << " ("
                          << ref.eroare_ulp << " ulp off)";
    }
    EXPECT_EQ(gresite, 0);
}

TEST(PutereReala, CorrectlyRoundedOverTheEnginesRange) {
    std::mt19937_64 g(20261213);
    std::vector<ArgumentePutere> argumente;
    for (int i = 0; i < 5000; ++i) argumente.push_back(olmera::test::argument_aleator(g));
    verifica_rotunjirea(argumente);
}

// Where a power by squaring or by logarithm runs out of room: results next to
// the largest double and in the smallest normal ones, exponents beyond the
// squaring route and beyond any finite result, bases a hair from 1, exact results by the logarithm
// route.
TEST(PutereReala, CorrectlyRoundedAtTheEndsOfTheRange) {
    verifica_rotunjirea({
        {10, 308},
        {10, 308.25},
        {10, -307},
        {2, 1023},
        {2, -1022},
        {0.5, 1022},
        {1.5, 1750},
        {1.5, -1740},
        {1.0001, 7e6},
        {1 + 0x1p-52, 0x1p40},
        {1 - 0x1p-53, 3e15},
        {1.01, 3e9},
        {1.01, -3e9 + 0.5},
        {4, 0.5},
        {1024, 0.1},
        {0.25, -1.5},
        {1e-300, 0.5},
        {1e300, -1.02},
        {7, 1.0 / 3},
        {1.005, 12.5},
        {123456.789, 3.25},
        // Exponents the durations' boxes can hold: overflow, underflow, nearly 0.
        {1.0001, 1e308},
        {1.0001, -1e308},
        {0.5, 1e300},
        {2, 1e-320},
        {1e-300, -1e-320},
        {1.01, 1e18},
    });
}

TEST(PutereReala, SpecialValuesFollowC) {
    const std::vector<ArgumentePutere> cazuri = {
        {nan, 0},    {1, nan},     {nan, 2},   {2, nan},   {0, 3},      {-0.0, 3},    {-0.0, 2},
        {0, -3},     {-0.0, -3},   {-0.0, -2}, {0, -0.5},  {-0.0, 0.5}, {inf, 2},     {inf, -2},
        {-inf, 3},   {-inf, 2},    {-inf, -3}, {-inf, -2}, {-inf, 0.5}, {2, inf},     {2, -inf},
        {0.5, inf},  {0.5, -inf},  {-1, inf},  {-1, -inf}, {-2, 3},     {-2, 2},      {-2, -3},
        {-2, 0.5},   {-1.5, 1e20}, {-0.5, -7}, {1, inf},   {0, inf},    {-0.0, -inf}, {1e308, 2},
        {1e-308, 2}, {-1e308, 3},
    };
    for (const auto c : cazuri) {
        const double asteptat = std::pow(c.baza, c.exponent);
        const double obtinut = putere_reala(c.baza, c.exponent);
        if (std::isnan(asteptat))
            EXPECT_TRUE(std::isnan(obtinut)) << c.baza << " ^ " << c.exponent;
        else
            EXPECT_EQ(biti(obtinut), biti(asteptat))
                << c.baza << " ^ " << c.exponent << " = " << obtinut << ", C: " << asteptat;
    }
}

// The shortcut for the months of a schedule must never give another double
// than the power itself, also where the products leave the range.
TEST(PuteriSuccesive, SameDoublesAsThePowerItself) {
    std::mt19937_64 g(7);
    std::vector<double> baze = {1,          1.0000000000000002,
                                1.00583333, 1.0139166666666666,
                                2,          0.5,
                                1e-3,       10001,
                                -1.01,      0,
                                1e150,      1e-150,
                                nan,        inf};
    for (int i = 0; i < 200; ++i) baze.push_back(1 + std::uniform_real_distribution<>(-0.5, 1)(g));
    for (const double b : baze) {
        PuteriSuccesive puteri(b);
        for (int k = 1; k <= 600; ++k) {
            const double asteptat = putere_reala(b, k);
            const double obtinut = puteri.urmatoarea();
            if (std::isnan(asteptat)) {
                ASSERT_TRUE(std::isnan(obtinut));
                continue;
            }
            ASSERT_EQ(biti(obtinut), biti(asteptat)) << std::hexfloat << b << " ^ " << k;
        }
    }
}

}  // namespace
