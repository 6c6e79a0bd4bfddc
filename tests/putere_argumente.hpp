// Arguments of the powers the engine takes, at random, and the exact value of
// a power by MPFR: shared by the accuracy test and the accuracy measurement.
#pragma once

#include <mpfr.h>

#include <cmath>
#include <cstdint>
#include <random>

namespace olmera::test {

struct ArgumentePutere {
    double baza;
    double exponent;
};

// 1 + a monthly rate from 0 to 5 % (formed in double, as the engine forms
// it) to whole months 1..600 most of the time; then fractional durations,
// negative whole powers, and the IRR search's candidates from -99.9 % up to
// 10,000 % per month over its 12 flows and their derivative.
inline ArgumentePutere argument_aleator(std::mt19937_64& g) {
    auto uniform = [&](double a, double b) {
        return std::uniform_real_distribution<double>(a, b)(g);
    };
    auto intreg = [&](int a, int b) {
        return static_cast<double>(std::uniform_int_distribution<int>(a, b)(g));
    };
    const double r = uniform(0, 0.05);
    switch (std::uniform_int_distribution<int>(0, 9)(g)) {
        case 6:
        case 7:
            return {1 + r, uniform(0.4, 600)};
        case 8:
            return {1 + r, -intreg(1, 600)};
        case 9: {
            const double rata = intreg(0, 1) == 0 ? uniform(-0.999, 1) : std::exp(uniform(0, 9.2));
            return {1 + rata, intreg(1, 13)};
        }
        default:
            return {1 + r, intreg(1, 600)};
    }
}

// MPFR's correctly rounded power, and the error of `obtinut` from the exact
// power in units of the last place of the correctly rounded one.
struct Referinta {
    double corect;
    double eroare_ulp;
};

inline Referinta referinta(ArgumentePutere a, double obtinut) {
    mpfr_t x, y, exact, rotunjit, dif;
    mpfr_inits2(300, x, y, exact, dif, static_cast<mpfr_ptr>(nullptr));
    mpfr_init2(rotunjit, 53);
    mpfr_set_d(x, a.baza, MPFR_RNDN);
    mpfr_set_d(y, a.exponent, MPFR_RNDN);
    mpfr_pow(exact, x, y, MPFR_RNDN);
    mpfr_pow(rotunjit, x, y, MPFR_RNDN);
    const double corect = mpfr_get_d(rotunjit, MPFR_RNDN);
    mpfr_set_d(dif, obtinut, MPFR_RNDN);
    mpfr_sub(dif, dif, exact, MPFR_RNDN);
    int e = 0;
    std::frexp(corect, &e);
    mpfr_mul_2si(dif, dif, 53 - e, MPFR_RNDN);  // one ulp of [2^(e-1), 2^e) is 2^(e-53)
    const double ulp = std::fabs(mpfr_get_d(dif, MPFR_RNDN));
    mpfr_clears(x, y, exact, rotunjit, dif, static_cast<mpfr_ptr>(nullptr));
    return {corect, ulp};
}

}  // namespace olmera::test
