// The number texts come from fast_float and fmt instead of the standard
// library's from_chars/to_chars: on several hundred thousand doubles chosen
// where conversions go wrong (random bit patterns, powers of two, ties at the
// fifteenth digit, the display patterns' .005 steps, midpoints between
// neighbouring doubles), the engine reads and writes exactly what the
// standard library does.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "numeric/conversii.hpp"

namespace {

using olmera::numar_din_text;
using olmera::text_exact;
using olmera::text_general;

std::vector<double> cu_vecini(const std::vector<double>& valori) {
    std::vector<double> toate;
    constexpr double inf = std::numeric_limits<double>::infinity();
    for (double v : valori) {
        toate.push_back(v);
        toate.push_back(std::nextafter(v, inf));
        toate.push_back(std::nextafter(v, -inf));
    }
    return toate;
}

// The doubles every conversion is tried on.
std::vector<double> esantion() {
    std::vector<double> v;
    std::mt19937_64 aleator(20261213);
    for (int i = 0; i < 150000; ++i) {
        const double x = std::bit_cast<double>(aleator());
        if (std::isfinite(x)) v.push_back(x);
    }
    // Amounts as typed: random cents and random values of a few digits.
    std::uniform_int_distribution<std::int64_t> bani(0, 10'000'000'000);
    for (int i = 0; i < 30000; ++i) v.push_back(static_cast<double>(bani(aleator)) / 100);
    std::vector<double> speciale;
    for (int e = -1074; e <= 1023; ++e) speciale.push_back(std::ldexp(1.0, e));
    speciale.push_back(std::numeric_limits<double>::max());
    speciale.push_back(std::numeric_limits<double>::min());
    // The two-decimal display's boundaries: every .005 step up to 200, and
    // the same steps around larger amounts and percentages.
    for (int k = 0; k <= 40000; ++k) speciale.push_back(k * 0.005);
    for (int k = 0; k <= 2000; ++k) {
        speciale.push_back(12345.0 + k * 0.005);
        speciale.push_back(999999.0 + k * 0.005);
        speciale.push_back((k * 0.005) / 100);
    }
    // Ties at the fifteenth significant digit: whole numbers of sixteen
    // digits ending in 5 are exact doubles, and so are their halves and
    // quarters scaled by powers of two.
    std::uniform_int_distribution<std::int64_t> saisprezece(100'000'000'000'000,
                                                            899'999'999'999'999);
    for (int i = 0; i < 10000; ++i) {
        const auto n = static_cast<double>(saisprezece(aleator) * 10 + 5);
        speciale.push_back(n);
        speciale.push_back(std::ldexp(n, -(i % 60)));
    }
    for (double x : cu_vecini(speciale)) {
        if (!std::isfinite(x)) continue;
        v.push_back(x);
        v.push_back(-x);
    }
    return v;
}

const std::vector<double>& doubles() {
    static const std::vector<double> v = esantion();
    return v;
}

std::string scurt_standard(double x) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, x);
    return {buf, r.ptr};
}

// The reading the engine had: from_chars on the magnitude, 0 for what is out
// of range, the sign put back.
double citire_standard(std::string_view text) {
    const bool negativ = !text.empty() && text.front() == '-';
    if (negativ) text.remove_prefix(1);
    double x = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), x);
    if (r.ec != std::errc{}) return 0.0;
    return negativ ? -x : x;
}

// A decimal text reduced to sign, significant digits and the power of ten of
// the first digit, so two layouts of one number compare equal.
struct Zecimal {
    bool negativ = false;
    std::string cifre;
    int exponent = 0;
    bool operator==(const Zecimal&) const = default;
};

Zecimal zecimal(std::string_view text) {
    Zecimal z;
    z.negativ = !text.empty() && text.front() == '-';
    if (z.negativ) text.remove_prefix(1);
    const std::size_t e = text.find_first_of("eE");
    int exponent = 0;
    if (e != std::string_view::npos) {
        const char* p = text.data() + e + 1;
        std::from_chars(p + (*p == '+' ? 1 : 0), text.data() + text.size(), exponent);
        text = text.substr(0, e);
    }
    const std::size_t punct = std::min(text.find('.'), text.size());
    std::string cifre;
    for (char c : text)
        if (c != '.') cifre += c;
    const std::size_t prima = cifre.find_first_not_of('0');
    if (prima == std::string::npos) return {z.negativ, "0", 0};
    z.exponent = exponent + static_cast<int>(punct) - static_cast<int>(prima) - 1;
    cifre.erase(0, prima);
    cifre.erase(cifre.find_last_not_of('0') + 1);
    z.cifre = cifre;
    return z;
}

TEST(NumberTextLibraries, ShortestTextIsTheStandardLibrarys) {
    int diferente = 0;
    for (double x : doubles()) {
        const std::string asteptat = scurt_standard(x);
        const std::string obtinut = text_exact(x);
        if (obtinut != asteptat && ++diferente <= 10)
            ADD_FAILURE() << "text_exact(" << asteptat << ") = " << obtinut;
    }
    EXPECT_EQ(diferente, 0);
}

TEST(NumberTextLibraries, FifteenDigitFormIsTheStandardLibrarys) {
    int diferente = 0;
    for (double x : doubles()) {
        if (x == 0 || std::fabs(x) > 1.79769313486231e308) continue;  // 0 and the clamp: own rules
        char buf[64];
        const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 14);
        const Zecimal asteptat = zecimal({buf, r.ptr});
        const Zecimal obtinut = zecimal(text_general(x));
        if (!(obtinut == asteptat) && ++diferente <= 10)
            ADD_FAILURE() << "text_general(" << scurt_standard(x) << ") = " << text_general(x)
                          << ", 15 digits: " << std::string_view(buf, r.ptr);
    }
    EXPECT_EQ(diferente, 0);
}

// The texts read back: the shortest, 17 digits, the fifteen-digit display
// form, and the exact midpoint between a double and the next one up (ties go
// to the even neighbour), plus numbers beyond the range both ways.
TEST(NumberTextLibraries, ReadingIsTheStandardLibrarys) {
    std::vector<std::string> texte = {"1e400",
                                      "-1e400",
                                      "1e-400",
                                      "-1e-400",
                                      "0e999",
                                      "-0",
                                      "2.4703282292062327e-324",
                                      "2.4703282292062328e-324",
                                      "1.7976931348623158e308",
                                      "1.7976931348623159e308"};
    int i = 0;
    for (double x : doubles()) {
        texte.push_back(scurt_standard(x));
        if (i++ % 4 != 0) continue;
        char buf[64];
        const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 16);
        texte.emplace_back(buf, r.ptr);
        texte.push_back(text_general(x));
        // A long double holds the midpoint exactly (64 bits of mantissa); 120
        // digits write it out exactly for the magnitudes of amounts.
        const double y = std::nextafter(x, std::numeric_limits<double>::infinity());
        if (std::isfinite(y) && std::fabs(x) > 1e-20 && std::fabs(x) < 1e20) {
            char mijloc[200];
            std::snprintf(mijloc, sizeof mijloc, "%.120Le",
                          (static_cast<long double>(x) + static_cast<long double>(y)) / 2);
            texte.emplace_back(mijloc);
        }
    }
    int diferente = 0;
    for (const std::string& t : texte) {
        const double asteptat = citire_standard(t);
        const double obtinut = numar_din_text(t);
        if (std::bit_cast<std::uint64_t>(obtinut) != std::bit_cast<std::uint64_t>(asteptat) &&
            ++diferente <= 10)
            ADD_FAILURE() << "numar_din_text(" << t << ") = " << scurt_standard(obtinut)
                          << ", the standard library reads " << scurt_standard(asteptat);
    }
    EXPECT_EQ(diferente, 0);
    EXPECT_GT(texte.size(), 300000U);
}

}  // namespace
