// Built with -ffp-contract=off (src/CMakeLists.txt): the error-free sums and
// products below are exact only if every operation rounds on its own, and a
// fused multiply-add would make the result depend on the processor again.
#include "numeric/putere_reala.hpp"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>

namespace olmera {

namespace {

constexpr double infinit = std::numeric_limits<double>::infinity();

// A value as the unevaluated sum hi + lo, |lo| at most half an ulp of hi:
// about 106 bits from plain doubles.
struct Dd {
    double hi;
    double lo;
};

// What a sum or a product loses to rounding, exactly (Knuth, Dekker).
Dd suma_rapida(double a, double b) {  // |a| >= |b|
    const double s = a + b;
    return {s, b - (s - a)};
}

Dd suma_exacta(double a, double b) {
    const double s = a + b;
    const double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

// Veltkamp's split into two halves of 26 bits, whose products are exact.
// Valid below 2^996 in magnitude, which every caller stays within.
Dd despicat(double a) {
    constexpr double c = 134217729.0;  // 2^27 + 1
    const double t = c * a;
    const double hi = t - (t - a);
    return {hi, a - hi};
}

Dd produs_exact(double a, double b) {
    const double p = a * b;
    const Dd x = despicat(a);
    const Dd y = despicat(b);
    return {p, ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
}

Dd operator+(Dd a, Dd b) {
    Dd s = suma_exacta(a.hi, b.hi);
    const Dd t = suma_exacta(a.lo, b.lo);
    s = suma_rapida(s.hi, s.lo + t.hi);
    return suma_rapida(s.hi, s.lo + t.lo);
}

Dd operator-(Dd a) {
    return {-a.hi, -a.lo};
}

Dd operator-(Dd a, Dd b) {
    return a + -b;
}

Dd operator*(Dd a, Dd b) {
    const Dd p = produs_exact(a.hi, b.hi);
    return suma_rapida(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

Dd operator*(Dd a, double b) {
    const Dd p = produs_exact(a.hi, b);
    return suma_rapida(p.hi, p.lo + a.lo * b);
}

Dd operator/(Dd a, Dd b) {
    const double q1 = a.hi / b.hi;
    Dd r = a - b * q1;
    const double q2 = r.hi / b.hi;
    r = r - b * q2;
    const double q3 = r.hi / b.hi;
    return suma_rapida(q1, q2) + Dd{q3, 0};
}

Dd scalat(Dd a, int e) {
    return {std::ldexp(a.hi, e), std::ldexp(a.lo, e)};
}

// The bits of a double and back; memcpy, since the WebAssembly build's
// library has no std::bit_cast.
std::uint64_t biti(double x) {
    std::uint64_t b = 0;
    std::memcpy(&b, &x, sizeof b);
    return b;
}

double din_biti(std::uint64_t b) {
    double x = 0;
    std::memcpy(&x, &b, sizeof x);
    return x;
}

// ln 2 to 107 bits.
constexpr Dd ln2{0x1.62e42fefa39efp-1, 0x1.abc9e3b39803fp-56};

// Terms below this share of the sum change no bit of a double-double.
constexpr double neglijabil = 0x1p-110;

// Whether hi is surely the nearest double to a value known as hi + lo within
// the relative error `eroare`: the value cannot reach the midpoint to either
// neighbour. Values outside 2^-900..2^900 are never sure: there the low part
// may have lost bits or the products overflowed.
bool rotunjire_sigura(Dd v, double eroare) {
    const std::uint64_t marime = biti(v.hi) & 0x7fff'ffff'ffff'ffffU;
    const std::uint64_t exponent = marime >> 52U;
    if (exponent < 1023 - 900 || exponent > 1023 + 900) return false;
    const double ulp = din_biti((exponent - 52) << 52U);
    double jumatate = ulp / 2;
    // Below a power of two the doubles are twice as dense.
    const bool putere_a_lui_doi = (marime & 0x000f'ffff'ffff'ffffU) == 0;
    if (putere_a_lui_doi && v.lo != 0 && (v.lo < 0) != (v.hi < 0)) jumatate /= 2;
    return std::fabs(v.lo) + std::fabs(v.hi) * eroare < jumatate;
}

// Bound on the relative error of n-th powers by repeated multiplication in
// double-double: each product errs by less than 2^-103, and the squarings
// that follow a product at most double its error, n times in all; eight
// times that, for margin.
double eroare_putere_intreaga(std::uint32_t n) {
    return static_cast<double>(n) * 0x1p-97;
}

// baza^n (or baza^-n) for a positive finite base, by squaring in
// double-double with the binary exponent kept apart so nothing overflows on
// the way. Empty when the result might round either way or lies near the
// ends of the range: the caller then takes the logarithm route.
std::optional<double> putere_intreaga(double baza, std::uint32_t n, bool invers) {
    int e_baza = 0;
    const double m_baza = std::frexp(baza, &e_baza);
    Dd p{1, 0};
    std::int64_t e = 0;
    for (int bit = 31 - std::countl_zero(n); bit >= 0; --bit) {
        p = p * p;
        e *= 2;
        if (((n >> static_cast<unsigned>(bit)) & 1U) != 0) {
            p = p * m_baza;
            e += e_baza;
        }
        int k = 0;
        p.hi = std::frexp(p.hi, &k);
        p.lo = std::ldexp(p.lo, -k);
        e += k;
    }
    double eroare = eroare_putere_intreaga(n);
    if (invers) {
        p = Dd{1, 0} / p;
        e = -e;
        eroare += 0x1p-97;
    }
    if (e < -900 || e > 900) return std::nullopt;
    const Dd v = scalat(p, static_cast<int>(e));
    if (!rotunjire_sigura(v, eroare)) return std::nullopt;
    return v.hi;
}

// Natural logarithm of a positive finite x: x = m 2^e with m within a factor
// of sqrt 2 of 1, and ln m = 2 atanh((m - 1) / (m + 1)) by its series, whose
// terms fall at least 34 times each (at once for m near 1, as bases 1 + r are).
Dd logaritm(double x) {
    int e = 0;
    double m = std::frexp(x, &e);
    if (m < 0.70710678118654752) {
        m *= 2;
        --e;
    }
    const Dd t = Dd{m - 1, 0} / suma_exacta(m, 1);  // m - 1 is exact here
    const Dd t2 = t * t;
    Dd suma = t;
    Dd termen = t;
    // At most 23 terms are ever needed; the bound only guards the loop.
    for (int k = 3; k < 100; k += 2) {
        termen = termen * t2;
        const Dd parte = termen / Dd{static_cast<double>(k), 0};
        suma = suma + parte;
        if (std::fabs(parte.hi) <= std::fabs(suma.hi) * neglijabil) break;
    }
    return ln2 * static_cast<double>(e) + suma * 2.0;
}

// e^a: a = k ln 2 + r, then e^r = (e^(r / 256))^256, the small power by its
// series and the squarings kept as e^x - 1 so no bit is lost near 1.
// Needs a between -746 and 710: the caller settles what lies beyond.
double exponentiala(Dd a) {
    const double k = std::floor(a.hi * 1.4426950408889634 + 0.5);
    Dd r = a - ln2 * k;
    r = scalat(r, -8);
    Dd suma = r;
    Dd termen = r;
    for (int n = 2; n < 40; ++n) {  // 11 terms at most
        termen = termen * r / Dd{static_cast<double>(n), 0};
        suma = suma + termen;
        if (std::fabs(termen.hi) <= std::fabs(suma.hi) * neglijabil) break;
    }
    for (int i = 0; i < 8; ++i) suma = suma * 2.0 + suma * suma;
    const Dd v = Dd{1, 0} + suma;
    // v.hi is v rounded; scaling it is exact but in the subnormal range.
    return std::ldexp(v.hi, static_cast<int>(k));
}

bool e_intreg(double y) {
    return std::trunc(y) == y;
}

bool e_impar(double y) {
    return e_intreg(y) && std::fabs(y) < 0x1p53 && std::fmod(y, 2.0) != 0;
}

double putere_pozitiva(double x, double y) {
    if (e_intreg(y) && std::fabs(y) <= 0x1p30) {
        const auto n = static_cast<std::uint32_t>(std::fabs(y));
        if (const auto p = putere_intreaga(x, n, y < 0)) return *p;
    }
    // Far beyond the range the product below could overflow; settle it first.
    const Dd ln_x = logaritm(x);
    const double aproximativ = ln_x.hi * y;
    if (aproximativ > 710) return infinit;
    if (aproximativ < -746) return 0;
    return exponentiala(ln_x * y);
}

}  // namespace

double putere_reala(double baza, double exponent) {
    if (exponent == 0 || baza == 1) return 1;
    if (std::isnan(baza) || std::isnan(exponent)) return baza + exponent;
    if (std::isinf(exponent)) {
        if (baza == -1) return 1;
        return (std::fabs(baza) > 1) == (exponent > 0) ? infinit : 0.0;
    }
    if (baza == 0 || std::isinf(baza)) {
        // 0 and infinity are each other's reciprocal; an odd power keeps the sign.
        const double marime = (baza == 0) == (exponent < 0) ? infinit : 0.0;
        return std::signbit(baza) && e_impar(exponent) ? -marime : marime;
    }
    if (baza < 0) {
        if (!e_intreg(exponent)) return std::numeric_limits<double>::quiet_NaN();
        const double p = putere_pozitiva(-baza, exponent);
        return e_impar(exponent) ? -p : p;
    }
    return putere_pozitiva(baza, exponent);
}

PuteriSuccesive::PuteriSuccesive(double baza) : baza_(baza) {}

double PuteriSuccesive::urmatoarea() {
    ++k_;
    const Dd p = Dd{hi_, lo_} * baza_;
    hi_ = p.hi;
    lo_ = p.lo;
    // The margin of 2^-90 beyond the product's own error keeps out the values
    // so near a midpoint that putere_reala's own route might round them the
    // other way: what is taken here is what putere_reala gives.
    if (rotunjire_sigura(p, eroare_putere_intreaga(static_cast<std::uint32_t>(k_)) + 0x1p-90))
        return p.hi;
    return putere_reala(baza_, k_);
}

}  // namespace olmera
