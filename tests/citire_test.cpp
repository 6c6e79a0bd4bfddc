// The number reader walks long texts at a few characters a nanosecond and
// hands fast_float at most a few hundred digits; it must read every text to
// the very bit the plain reader it replaced did. That reader is kept here as
// the reference: it skips blanks one character at a time and gives fast_float
// every digit.
#include <fast_float/fast_float.h>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "numeric/conversii.hpp"

namespace {

using olmera::numar_din_text;
using namespace std::string_view_literals;

// ---- The reference: the reader as it was, unchanged but for its names. ----

bool e_spatiu(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}
bool e_cifra(char c) {
    return c >= '0' && c <= '9';
}

class Cititor {
  public:
    explicit Cititor(std::string_view t) : text_(t) {}

    char urmator() {
        while (poz_ < text_.size() && e_spatiu(text_[poz_])) ++poz_;
        return poz_ < text_.size() ? text_[poz_] : '\0';
    }
    void avanseaza() { ++poz_; }
    std::size_t pozitie() const { return poz_; }
    void revino(std::size_t p) { poz_ = p; }

  private:
    std::string_view text_;
    std::size_t poz_ = 0;
};

double referinta(std::string_view text) {
    Cititor c(text);
    std::string numar;
    bool negativ = false;
    if (char s = c.urmator(); s == '+' || s == '-') {
        negativ = s == '-';
        c.avanseaza();
    }
    bool are_cifre = false;
    while (e_cifra(c.urmator())) {
        numar += c.urmator();
        c.avanseaza();
        are_cifre = true;
    }
    if (c.urmator() == '.') {
        c.avanseaza();
        numar += '.';
        while (e_cifra(c.urmator())) {
            numar += c.urmator();
            c.avanseaza();
            are_cifre = true;
        }
    }
    if (!are_cifre) return 0.0;

    const std::size_t inainte_de_exponent = c.pozitie();
    if (char e = c.urmator(); e == 'E' || e == 'e' || e == 'D' || e == 'd') {
        c.avanseaza();
        std::string exponent = "e";
        if (char s = c.urmator(); s == '+' || s == '-') {
            exponent += s;
            c.avanseaza();
        }
        bool cifre_exponent = false;
        while (e_cifra(c.urmator())) {
            exponent += c.urmator();
            c.avanseaza();
            cifre_exponent = true;
        }
        if (cifre_exponent)
            numar += exponent;
        else
            c.revino(inainte_de_exponent);
    }

    if (numar.front() == '.') numar.insert(numar.begin(), '0');
    double valoare = 0.0;
    const auto [capat, eroare] =
        fast_float::from_chars(numar.data(), numar.data() + numar.size(), valoare);
    (void)capat;
    if (eroare != std::errc{}) return 0.0;
    if (std::isinf(valoare)) return 0.0;
    if (valoare == 0.0 && numar.find_first_of("123456789") < numar.find('e')) return 0.0;
    return negativ ? -valoare : valoare;
}

// ---- Fixtures. ----

std::string de(std::size_t n, char c) {
    return std::string(n, c);
}

std::string cifre_aleatoare(std::size_t n, std::uint32_t samanta) {
    std::mt19937 aleator(samanta);
    std::uniform_int_distribution<int> cifra('0', '9');
    std::string s(n, '0');
    for (char& c : s) c = static_cast<char>(cifra(aleator));
    return s;
}

// The exact decimal text of m * 2^p: m * 5^-p with the period -p digits from
// the right (or m * 2^p, a whole number). Midpoints between two neighbouring
// doubles written this way are the texts whose rounding hangs on their last
// digit: some have 767 significant digits.
std::string exact(std::uint64_t m, int p) {
    std::vector<int> c;  // decimal digits, the units first
    for (; m != 0; m /= 10) c.push_back(static_cast<int>(m % 10));
    const int factor = p < 0 ? 5 : 2;
    for (int i = 0; i < std::abs(p); ++i) {
        int transport = 0;
        for (int& d : c) {
            const int v = d * factor + transport;
            d = v % 10;
            transport = v / 10;
        }
        if (transport != 0) c.push_back(transport);
    }
    const std::size_t k = p < 0 ? static_cast<std::size_t>(-p) : 0;
    while (c.size() <= k) c.push_back(0);
    std::string s;
    for (std::size_t i = c.size(); i-- > 0;) {
        s += static_cast<char>('0' + c[i]);
        if (i == k && k != 0) s += '.';
    }
    return s;
}

// The midpoint between a positive finite double and the next one up.
std::string mijloc(double x) {
    const auto biti = std::bit_cast<std::uint64_t>(x);
    const std::uint64_t fractie = biti & ((std::uint64_t{1} << 52) - 1);
    const int camp = static_cast<int>(biti >> 52);
    const std::uint64_t m = camp == 0 ? fractie : fractie | (std::uint64_t{1} << 52);
    const int p = camp == 0 ? -1074 : camp - 1075;
    return exact(2 * m + 1, p - 1);
}

// The same text with a 1 as its n-th significant digit (zeros up to it):
// a nonzero digit past the midpoint that must still turn the tie upwards.
std::string cu_unu_pe_pozitia(std::string t, std::size_t n) {
    if (t.find('.') == std::string::npos) t += '.';
    std::size_t semnificative = 0;
    bool inceput = false;
    for (char c : t) {
        if (!e_cifra(c)) continue;
        inceput |= c != '0';
        if (inceput) ++semnificative;
    }
    if (semnificative < n) t += de(n - 1 - semnificative, '0') + "1";
    return t;
}

struct Caz {
    std::string ce;
    std::string text;
};

void compara(const std::vector<Caz>& cazuri) {
    for (const auto& c : cazuri) {
        const double asteptat = referinta(c.text);
        const double obtinut = numar_din_text(c.text);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(obtinut), std::bit_cast<std::uint64_t>(asteptat))
            << c.ce << " (" << c.text.size() << " characters, \"" << c.text.substr(0, 60)
            << (c.text.size() > 60 ? "…" : "") << "\"): read " << obtinut << ", the reference "
            << asteptat;
    }
}

// ---- Tests. ----

TEST(NumberReading, LongTextsReadAsThePlainReaderReadsThem) {
    const std::string aleatoare = cifre_aleatoare(32767, 1);
    std::vector<Caz> cazuri = {
        {"the rules' own examples", "1 200"},
        {"", "- 5"},
        {"", "1 E 3"},
        {"", "1E"},
        {"", "1E+"},
        {"", "1d-2"},
        {"", ".5"},
        {"", "-.5"},
        {"", "5."},
        {"", "."},
        {"", "--5"},
        {"", "+-5"},
        {"", "-0"},
        {"", "- 0.000e7"},
        {"", "1.2.3"},
        {"", "12abc"},
        {"", ""},
        {"", " \t\n"},
        {"1000 ones", de(1000, '1')},
        {"5000 ones", de(5000, '1')},
        {"32767 ones, a full box", de(32767, '1')},
        {"309 nines: just over the largest double", de(309, '9')},
        {"308 nines and a point", de(308, '9') + "." + de(1000, '9')},
        {"1000 random digits after a point", "0." + aleatoare.substr(0, 1000)},
        {"5000 random digits, a point after the first",
         aleatoare.substr(0, 1) + "." + aleatoare.substr(1, 4999)},
        {"32767 random digits after a point", "." + aleatoare},
        {"32767 random digits brought back in range", aleatoare + "e-32700"},
        {"the same with the point in the middle",
         aleatoare.substr(0, 16000) + "." + aleatoare.substr(16000) + "e-15990"},
        {"a 400-digit whole number brought back in range", "1" + de(400, '0') + "E-390"},
        {"the same, 5000 digits", "1" + de(5000, '0') + "E-4990"},
        {"5000 digits of a fraction brought back up", "0." + aleatoare.substr(0, 5000) + "e300"},
        {"30,000 leading zeros", de(30000, '0') + "1.5"},
        {"30,000 zeros after the point, brought back", "0." + de(30000, '0') + "15e30001"},
        {"the same, just under the least subnormal", "0." + de(30000, '0') + "24e29677"},
        {"leading zeros then many digits", de(20000, '0') + aleatoare.substr(0, 10000) + "e-9990"},
        {"trailing zeros past a short number", "1.25" + de(30000, '0')},
        {"trailing zeros past 20 digits", "1234567890.1234567891" + de(30000, '0')},
        {"a blank every three digits",
         [] {
             std::string s;
             for (int i = 0; i < 2000; ++i) s += "123 ";
             return s + "e-7900";
         }()},
        {"blanks, tabs and line feeds among 32767 digits",
         [&] {
             std::string s;
             for (std::size_t i = 0; i < aleatoare.size(); ++i)
                 s += aleatoare.substr(i, 1) + (i % 5 == 0 ? " " : i % 7 == 0 ? "\t\n" : "");
             return s + "E - 32760";
         }()},
        {"30,000 blanks before the number", de(30000, ' ') + "-2.5"},
        {"30,000 blanks inside it", "2" + de(30000, ' ') + "5" + de(30000, '\t') + ".5"},
        {"", "1e" + de(30000, '\n') + "-" + de(30000, ' ') + "3"},
        {"leading zeros among blanks",
         [] {
             std::string s;
             for (int i = 0; i < 5000; ++i) s += i % 3 == 0 ? "0 0 " : "00\t0 ";
             return s + "7 5e-2";
         }()},
        {"the same after a point",
         [] {
             std::string s = " . ";
             for (int i = 0; i < 5000; ++i) s += i % 3 == 0 ? "0 0 " : "00\n0 ";
             return s + "7 5e24000";
         }()},
        {"a zero among blanks after 1000 digits, then a 1", de(1000, '1') + ".0 0 0 0 0 1"},
        {"only zeros among blanks after 1000 digits", de(1000, '1') + ".0 0 0 0 0 0 0 0 0 0"},
        {"an exponent of 30,000 digits", "1e" + de(30000, '9')},
        {"", "1e " +
                 [] {
                     std::string s;
                     for (int i = 0; i < 5000; ++i) s += "9 99\t";
                     return s;
                 }()},
        {"a negative exponent of 30,000 digits", "1e-" + de(30000, '9')},
        {"no digits to its 30,000 zeros", "0.5e" + de(30000, '0')},
        {"an exponent where fast_float stops adding", "0." + de(1000, '0') + "1e268435456"},
        {"", "0." + de(1000, '0') + "1e2684354560"},
        {"", de(1000, '1') + "e-268435456"},
        {"", "1e-" + de(8, '9') + "5 7"},
        {"the edges of the range", "1.7976931348623157e308"},
        {"", "1.7976931348623158e308"},
        {"", "1.7976931348623159e308"},
        {"", "179769313486231580793728971405301" + de(276, '0')},
        {"", "2.4703282292062327e-324"},
        {"", "2.4703282292062328e-324"},
        {"", "4.9406564584124654e-324"},
        {"", "2.2250738585072011e-308"},
        {"", "2.2250738585072014e-308"},
        {"", "1e-400"},
        {"", "1e400"},
        {"", "-1e-400"},
        {"", "-1e400"},
        {"", "1e-325"},
        {"", "1e-324"},
        {"", "1e308"},
        {"", "1e309"},
        {"", "0." + de(323, '0') + "247032822920623272"},
        {"", "0.00000000000000000000000000000000000000000000000000e999"},
        {"", de(400, '0') + "e400"},
    };
    // Ties between two doubles, the tie followed by thousands of zeros and
    // then a 1 (which rounds up), and a 1 just around the digits fast_float
    // keeps (769) and those the reader keeps.
    const double mijloace[] = {1.0,
                               9007199254740992.0,
                               0.1,
                               1234.5678,
                               std::numeric_limits<double>::denorm_min(),
                               3 * std::numeric_limits<double>::denorm_min(),
                               std::nextafter(std::numeric_limits<double>::min(), 0.0),
                               std::numeric_limits<double>::min(),
                               std::numeric_limits<double>::max() / 2,
                               std::numeric_limits<double>::max()};
    for (double x : mijloace) {
        const std::string t = mijloc(x);
        const std::string ce = "the midpoint above " + std::to_string(x);
        cazuri.push_back({ce, t});
        cazuri.push_back({ce + ", then 3000 zeros and a 1", cu_unu_pe_pozitia(t, 3000 + t.size())});
        cazuri.push_back({ce + ", without its last digit", t.substr(0, t.size() - 1)});
        for (std::size_t n : {768, 769, 770, 771, 799, 800, 801, 802, 1000})
            cazuri.push_back({ce + ", a 1 as digit " + std::to_string(n), cu_unu_pe_pozitia(t, n)});
        std::string zerouri_rare;
        for (int i = 0; i < 100; ++i) zerouri_rare += i % 3 == 0 ? " 0\t" : "0 ";
        const std::string cu_punct = t.find('.') == std::string::npos ? t + "." : t;
        cazuri.push_back({ce + ", then 800 zeros, zeros among blanks and a 1",
                          cu_punct + de(800, '0') + zerouri_rare + "1"});
        cazuri.push_back({ce + ", negative, with blanks",
                          "- " + t.substr(0, 10) + " \t" + t.substr(10) + " 0 0 0 1"});
    }
    compara(cazuri);
}

// The fixture matters: past the 2^53 + 1 tie a lone 1, thousands of digits on,
// turns the reading upwards, and the 767-digit midpoint under the least
// normal double is one the 768 digits a double may need must all be kept for.
TEST(NumberReading, AFarNonzeroDigitDecidesATie) {
    const std::string tie = "9007199254740993";
    const std::string departe = tie + "." + de(5000, '0') + "1";
    EXPECT_EQ(numar_din_text(tie), 9007199254740992.0);
    EXPECT_EQ(numar_din_text(departe), 9007199254740994.0);
    const std::string sub_normal = mijloc(std::nextafter(std::numeric_limits<double>::min(), 0.0));
    EXPECT_EQ(numar_din_text(sub_normal), std::numeric_limits<double>::min());
    EXPECT_EQ(numar_din_text(cu_unu_pe_pozitia(sub_normal.substr(0, sub_normal.size() - 1), 5000)),
              std::nextafter(std::numeric_limits<double>::min(), 0.0));
}

// A few hundred thousand seeded texts: the alphabet at random, long numbers
// with an occasional blank or letter, and numbers built to land inside the
// range of a double with long digit runs on both sides of the point.
TEST(NumberReading, RandomTextsReadAsThePlainReaderReadsThem) {
    std::mt19937_64 aleator(20261214);
    const std::string alfabet = "0123456789.+-eEdD \t\n";
    const std::string cifre_rare = "0000000000000000000000000000000000000000123456789";
    auto alege = [&](std::string_view din) {
        return din[std::uniform_int_distribution<std::size_t>(0, din.size() - 1)(aleator)];
    };
    auto lungime = [&](std::size_t maxim) {
        return std::uniform_int_distribution<std::size_t>(0, maxim)(aleator);
    };
    int diferente = 0;
    long verificate = 0;
    auto verifica = [&](const std::string& t) {
        ++verificate;
        const double asteptat = referinta(t);
        const double obtinut = numar_din_text(t);
        if (std::bit_cast<std::uint64_t>(obtinut) != std::bit_cast<std::uint64_t>(asteptat) &&
            ++diferente <= 10)
            ADD_FAILURE() << "\"" << t << "\": read " << obtinut << ", the reference " << asteptat;
    };
    for (int i = 0; i < 100000; ++i) {
        std::string t(lungime(2000), ' ');
        for (char& c : t) c = alege(alfabet);
        verifica(t);
    }
    for (int i = 0; i < 100000; ++i) {
        std::string t(lungime(2000), ' ');
        for (char& c : t) c = lungime(200) == 0 ? alege(alfabet) : alege("0123456789");
        verifica(t);
    }
    for (int i = 0; i < 50000; ++i) {
        // Digits and blanks, past the digits the reader keeps: zeros then one
        // digit, or any digits, the blanks anywhere in a block of eight.
        std::string t(lungime(2000), ' ');
        const std::string_view din = i % 2 == 0 ? std::string_view("0123456789") : cifre_rare;
        for (char& c : t)
            c = lungime(9) < 3 ? alege(" \t\n") : lungime(500) == 0 ? alege(alfabet) : alege(din);
        verifica(t);
    }
    for (int i = 0; i < 50000; ++i) {
        // A fraction of more digits among blanks than the reader keeps, then
        // one character just outside them (next to '0' or '9', a blank or a
        // digit with its top bit set): where the number ends decides whether
        // the exponent counts.
        const std::string_view aproape = "/:!\x1f\x0b\r\x00\xb0\xb5\xb9\xa0\x89\x8a"sv;
        std::string t(1201 + lungime(800), ' ');
        for (char& c : t) c = lungime(9) < 3 ? alege(" \t\n") : alege("0123456789");
        t[1200 + lungime(t.size() - 1201)] = alege(aproape);
        verifica("0." + t + "e" + std::to_string(lungime(300)));
    }
    for (int i = 0; i < 100000; ++i) {
        // Digits mostly zeros or from the whole set; the exponent puts the
        // first significant digit between 10^-345 and 10^310.
        const std::string_view din = i % 2 == 0 ? std::string_view("0123456789") : cifre_rare;
        std::string intregi(lungime(i % 10 == 0 ? 1000 : 30), '0');
        std::string zecimale(lungime(i % 10 == 1 ? 1000 : 30), '0');
        for (char& c : intregi) c = alege(din);
        for (char& c : zecimale) c = alege(din);
        const long putere = std::uniform_int_distribution<long>(-345, 310)(aleator) -
                            static_cast<long>(intregi.size());
        std::string t = (i % 3 == 0 ? "-" : "") + intregi + (i % 7 == 0 ? "" : ".") + zecimale +
                        (i % 4 == 0 ? "D" : "e") + std::to_string(putere);
        if (i % 5 == 0)
            for (std::size_t k = lungime(t.size()); k < t.size(); k += 1 + lungime(40))
                t.insert(k, 1, alege(" \t\n"));
        verifica(t);
    }
    EXPECT_EQ(diferente, 0) << "of " << verificate << " texts";
}

}  // namespace
