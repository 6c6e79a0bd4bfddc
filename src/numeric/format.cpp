#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>

#include "numeric/conversii.hpp"

namespace olmera {

namespace {

constexpr int cifre_semnificative = 15;

// A finite non-zero double as 15 significant decimal digits: the value is
// d0.d1d2...d14 x 10^exponent.
struct Zecimal {
    std::string cifre;
    int exponent = 0;
    bool negativ = false;
};

Zecimal zecimal(double numar) {
    // fmt, unlike printf, ignores the locale unless asked: a decimal comma
    // never gets in. Its rounding is the exact one, ties to even, as to_chars.
    char buf[40];
    const auto capat =
        fmt::format_to_n(buf, sizeof buf - 1, "{:.{}e}", numar, cifre_semnificative - 1).out;
    Zecimal z;
    const char* p = buf;
    if (*p == '-') {
        z.negativ = true;
        ++p;
    }
    for (; *p != 'e'; ++p)
        if (*p != '.') z.cifre += *p;
    std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), capat, z.exponent);
    // Next to the largest double, rounding up to 15 digits would write a number
    // no double can hold; the digit below keeps the text readable back.
    constexpr std::string_view cel_mai_mare = "179769313486231";
    if (z.exponent == 308 && z.cifre > cel_mai_mare) z.cifre = cel_mai_mare;
    return z;
}

std::string fara_zerouri_finale(std::string cifre) {
    while (cifre.size() > 1 && cifre.back() == '0') cifre.pop_back();
    return cifre;
}

std::string forma_exponentiala(const Zecimal& z) {
    const std::string c = fara_zerouri_finale(z.cifre);
    std::string text = z.negativ ? "-" : "";
    text += c[0];
    if (c.size() > 1) {
        text += '.';
        text.append(c, 1);
    }
    char exp[8];
    std::snprintf(exp, sizeof exp, "E%+03d", z.exponent);
    return text + exp;
}

// The digits of |value| rounded to `zecimale` decimals, halves away from
// zero, as one string of the value times 10^zecimale (no leading zeros
// beyond what the decimals need).
std::string cifre_rotunjite(const Zecimal& z, int zecimale) {
    const int pastrate = z.exponent + zecimale + 1;  // digits at or above 10^-zecimale
    std::string rezultat;
    if (pastrate <= 0) {
        rezultat.assign(1, (pastrate == 0 && z.cifre[0] >= '5') ? '1' : '0');
    } else if (pastrate >= cifre_semnificative) {
        rezultat = z.cifre;
        rezultat.append(static_cast<std::size_t>(pastrate - cifre_semnificative), '0');
    } else {
        rezultat = z.cifre.substr(0, static_cast<std::size_t>(pastrate));
        if (z.cifre[static_cast<std::size_t>(pastrate)] >= '5') {
            int i = pastrate - 1;
            for (; i >= 0 && rezultat[static_cast<std::size_t>(i)] == '9'; --i)
                rezultat[static_cast<std::size_t>(i)] = '0';
            if (i < 0)
                rezultat.insert(rezultat.begin(), '1');
            else
                ++rezultat[static_cast<std::size_t>(i)];
        }
    }
    if (rezultat.size() <= static_cast<std::size_t>(zecimale))
        rezultat.insert(0, static_cast<std::size_t>(zecimale) + 1 - rezultat.size(), '0');
    return rezultat;
}

bool e_substituent(char c) {
    return c == '0' || c == '#';
}

}  // namespace

std::string text_general(double numar) {
    if (!std::isfinite(numar)) return {};
    if (numar == 0.0) return "0";
    const Zecimal z = zecimal(numar);
    if (z.exponent >= cifre_semnificative || z.exponent < -cifre_semnificative)
        return forma_exponentiala(z);

    const std::string c = fara_zerouri_finale(z.cifre);
    std::string text = z.negativ ? "-" : "";
    if (z.exponent < 0) {
        text += "0." + std::string(static_cast<std::size_t>(-z.exponent - 1), '0') + c;
        return text;
    }
    const auto intregi = static_cast<std::size_t>(z.exponent) + 1;
    if (c.size() <= intregi) return text + c + std::string(intregi - c.size(), '0');
    return text + c.substr(0, intregi) + "." + c.substr(intregi);
}

std::string format_numar(double numar, std::string_view model) {
    if (!std::isfinite(numar)) return {};

    const std::size_t punct = model.find('.');
    const std::string_view parte_intreaga = model.substr(0, punct);
    const std::string_view parte_zecimala =
        punct == std::string_view::npos ? std::string_view{} : model.substr(punct + 1);
    int zecimale = 0;
    for (char c : parte_zecimala) zecimale += e_substituent(c) ? 1 : 0;

    const Zecimal z = zecimal(numar);
    const std::string cifre = cifre_rotunjite(z, zecimale);
    bool negativ = z.negativ;
    const auto nr_zecimale = static_cast<std::size_t>(zecimale);
    std::string intregi = cifre.substr(0, cifre.size() - nr_zecimale);
    const std::string fractie = cifre.substr(cifre.size() - nr_zecimale);
    intregi.erase(0, intregi.find_first_not_of('0'));  // "" for a value below 1
    if (intregi.size() > static_cast<std::size_t>(cifre_semnificative)) return text_general(numar);
    if (intregi.empty() && fractie.find_first_not_of('0') == std::string::npos) negativ = false;

    // Integer part, filled from the right; digits left over go before the
    // first placeholder.
    std::string stanga;
    std::size_t ramase = intregi.size();
    for (std::size_t i = parte_intreaga.size(); i-- > 0;) {
        const char c = parte_intreaga[i];
        if (!e_substituent(c)) {
            stanga.insert(stanga.begin(), c);
            continue;
        }
        if (ramase > 0)
            stanga.insert(stanga.begin(), intregi[--ramase]);
        else if (c == '0')
            stanga.insert(stanga.begin(), '0');
    }
    if (ramase > 0) {
        // The literals before the first placeholder are all in the text, so
        // they tell where that placeholder stands.
        std::size_t literale_inainte = 0;
        while (literale_inainte < parte_intreaga.size() &&
               !e_substituent(parte_intreaga[literale_inainte]))
            ++literale_inainte;
        stanga.insert(literale_inainte, intregi.substr(0, ramase));
    }

    std::string dreapta;
    if (punct != std::string_view::npos) {
        dreapta = ".";
        std::size_t k = 0;
        for (char c : parte_zecimala) {
            if (!e_substituent(c)) {
                dreapta += c;
                continue;
            }
            const bool restul_zero = fractie.find_first_not_of('0', k) == std::string::npos;
            if (c == '0' || !restul_zero) dreapta += fractie[k];
            ++k;
        }
    }
    return (negativ ? "-" : "") + stanga + dreapta;
}

std::optional<std::int16_t> intreg16(double numar) {
    if (!std::isfinite(numar)) return std::nullopt;
    const double jos = std::floor(numar);
    const double rest = numar - jos;
    double rotunjit = jos;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(jos, 2.0) != 0.0)) rotunjit = jos + 1.0;
    if (rotunjit < -32768.0 || rotunjit > 32767.0) return std::nullopt;
    return static_cast<std::int16_t>(rotunjit);
}

std::string format_procent(double fractie, std::string_view model, std::string_view semn) {
    std::string text = format_numar(fractie * 100, model);
    if (!text.empty()) text += semn;
    return text;
}

std::string text_exact(double numar) {
    if (!std::isfinite(numar)) return {};
    // The shortest digits that read back come from fmt (Dragonbox); the layout
    // is to_chars's: plain or exponent form, whichever is shorter, plain on a
    // tie, and a whole number written plain with all its exact digits.
    const std::string scurt = fmt::format("{}", numar);
    const bool negativ = scurt.front() == '-';
    const std::size_t e = scurt.find('e');
    std::string cifre;
    int dupa_punct = 0;  // digits after the point in fmt's text
    bool punct = false;
    for (std::size_t i = negativ ? 1 : 0; i < std::min(e, scurt.size()); ++i) {
        if (scurt[i] == '.') {
            punct = true;
            continue;
        }
        cifre += scurt[i];
        dupa_punct += punct ? 1 : 0;
    }
    int exponent = -dupa_punct;  // of the last digit
    if (e != std::string::npos) {
        int ex = 0;
        const char* p = scurt.data() + e + 1;
        std::from_chars(p + (*p == '+' ? 1 : 0), scurt.data() + scurt.size(), ex);
        exponent += ex;
    }
    const std::size_t zero_initiale = std::min(cifre.find_first_not_of('0'), cifre.size() - 1);
    cifre.erase(0, zero_initiale);
    while (cifre.size() > 1 && cifre.back() == '0') {
        cifre.pop_back();
        ++exponent;
    }

    const auto n = static_cast<int>(cifre.size());
    const int exponent_stiintific = exponent + n - 1;
    const int lungime_exponent = std::abs(exponent_stiintific) >= 100 ? 5 : 4;
    const int lungime_stiintifica = n + (n > 1 ? 1 : 0) + lungime_exponent;
    const int intregi = n + exponent;  // digits before the point
    int lungime_simpla = 0;
    if (exponent >= 0)
        lungime_simpla = intregi;
    else if (intregi > 0)
        lungime_simpla = n + 1;
    else
        lungime_simpla = 2 - intregi + n;

    std::string text = negativ ? "-" : "";
    if (lungime_simpla <= lungime_stiintifica) {
        if (exponent >= 0) return fmt::format("{:.0f}", numar);
        if (intregi > 0)
            return text + cifre.substr(0, static_cast<std::size_t>(intregi)) + "." +
                   cifre.substr(static_cast<std::size_t>(intregi));
        return text + "0." + std::string(static_cast<std::size_t>(-intregi), '0') + cifre;
    }
    text += cifre[0];
    if (n > 1) text += "." + cifre.substr(1);
    return text + fmt::format("e{}{:02}", exponent_stiintific < 0 ? '-' : '+',
                              std::abs(exponent_stiintific));
}

}  // namespace olmera
