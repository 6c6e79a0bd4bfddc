#include <fast_float/fast_float.h>
#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "numeric/conversii.hpp"

namespace olmera {

namespace {

bool e_spatiu(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}
bool e_cifra(char c) {
    return c >= '0' && c <= '9';
}

// Every keystroke reads every box again, and a box holds 32,767 characters:
// the text is walked eight characters at a time. Each test below sets the
// top bit of exactly the bytes it finds (no carry or borrow crosses from one
// byte into the next), whatever the byte order.
constexpr std::uint64_t sus = 0x8080808080808080;
constexpr std::uint64_t jos = 0x7F7F7F7F7F7F7F7F;
constexpr std::uint64_t opt(unsigned char c) {
    return 0x0101010101010101 * c;
}
constexpr std::uint64_t opt_zerouri = opt('0');

std::uint64_t opt_caractere(const char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}
// All eight are digits: none below '0' (subtracting borrows into its top bit)
// and none above '9' (adding 0x46 carries into it). Exact as a whole only.
bool opt_cifre(std::uint64_t w) {
    return (((w + opt(0x46)) | (w - opt_zerouri)) & sus) == 0;
}
// Per byte: a byte below 0x80 plus 0x7F reaches its top bit unless it is 0.
std::uint64_t octeti_nuli(std::uint64_t w) {
    return ~(((w & jos) + jos) | w) & sus;
}
std::uint64_t octeti(std::uint64_t w, char c) {
    return octeti_nuli(w ^ opt(static_cast<unsigned char>(c)));
}
std::uint64_t octeti_spatii(std::uint64_t w) {
    return octeti(w, ' ') | octeti(w, '\t') | octeti(w, '\n');
}
// Per byte: x + 0x50 reaches the top bit from '0' on, x + 0x46 from ':' on.
std::uint64_t octeti_cifre(std::uint64_t w) {
    const std::uint64_t x = w & jos;
    return (x + opt(0x50)) & ~(x + opt(0x46)) & ~w & sus;
}

const char* sari_spatii(const char* p, const char* capat) {
    while (capat - p >= 8 && octeti_spatii(opt_caractere(p)) == sus) p += 8;
    while (p != capat && e_spatiu(*p)) ++p;
    return p;
}

// The whole blocks of eight characters from p on that hold only digits and
// blanks: `cifre` counts their digits, `nenule` gets a bit wherever one of
// them is not 0. Blocks of digits alone go 32 characters a turn.
const char* blocuri_de_cifre(const char* p, const char* capat, std::size_t& cifre,
                             std::uint64_t& nenule) {
    for (;;) {
        while (capat - p >= 32) {
            const std::uint64_t a = opt_caractere(p), b = opt_caractere(p + 8),
                                c = opt_caractere(p + 16), d = opt_caractere(p + 24);
            if (!opt_cifre(a) || !opt_cifre(b) || !opt_cifre(c) || !opt_cifre(d)) break;
            nenule |= (a ^ opt_zerouri) | (b ^ opt_zerouri) | (c ^ opt_zerouri) | (d ^ opt_zerouri);
            cifre += 32;
            p += 32;
        }
        if (capat - p < 8) return p;
        const std::uint64_t a = opt_caractere(p);
        if (opt_cifre(a)) {
            nenule |= a ^ opt_zerouri;
            cifre += 8;
        } else {
            const std::uint64_t c = octeti_cifre(a);
            if ((c | octeti_spatii(a)) != sus) return p;
            nenule |= c & ~octeti(a, '0');
            cifre += static_cast<std::size_t>(std::popcount(c));
        }
        p += 8;
    }
}

// Digits with blanks among them, up to the first other character: `a` takes
// what whole blocks it can at once (`blocuri`), then up to eight characters
// one by one, past whatever stopped the blocks.
template <class Acumulator>
const char* citeste_cifre(const char* p, const char* capat, Acumulator& a) {
    for (;;) {
        p = a.blocuri(p, capat);
        const char* const limita = capat - p > 8 ? p + 8 : capat;
        for (; p != limita; ++p) {
            if (e_cifra(*p))
                a.cifra(*p);
            else if (!e_spatiu(*p))
                return p;
        }
        if (p == capat) return p;
    }
}

// fast_float (3.9, the Debian version) reads at most 769 significant digits
// and keeps only whether a nonzero digit follows them (`max_digits`,
// `is_truncated`, then one digit 1 appended). So the significant digits past
// the first `pastrate` matter only as "a nonzero one follows": a 1 stands for
// them all and fast_float's whole state (first 19 digits, their power of ten,
// the 769 digits and the truncation) is the one the full text gives it.
constexpr std::size_t pastrate = 800;
static_assert(pastrate >= fast_float::binary_format<double>::max_digits());

struct Mantisa {
    char semnificative[pastrate];
    std::size_t n = 0;      // significant digits: from the first nonzero one on
    std::size_t toate = 0;  // every digit, leading zeros too
    bool nenul_omis = false;

    void cifra(char c) {
        ++toate;
        if (n == 0 && c == '0') return;
        if (n < pastrate)
            semnificative[n] = c;
        else
            nenul_omis |= c != '0';
        ++n;
    }
    const char* blocuri(const char* p, const char* capat) {
        // Leading zeros, blanks among them, count only as places.
        while (n == 0 && capat - p >= 8) {
            const std::uint64_t w = opt_caractere(p);
            const std::uint64_t zerouri = octeti(w, '0');
            if ((zerouri | octeti_spatii(w)) != sus) break;
            toate += static_cast<std::size_t>(std::popcount(zerouri));
            p += 8;
        }
        while (n < pastrate && capat - p >= 8) {
            const std::uint64_t w = opt_caractere(p);
            if (opt_cifre(w) && n != 0 && n + 8 <= pastrate) {
                std::memcpy(semnificative + n, p, 8);
                n += 8;
                toate += 8;
            } else if (opt_cifre(w)) {
                for (int i = 0; i < 8; ++i) cifra(p[i]);
            } else if (octeti_spatii(w) != sus) {
                return p;
            }
            p += 8;
        }
        if (n < pastrate) return p;
        std::size_t cifre = 0;
        std::uint64_t nenule = 0;
        p = blocuri_de_cifre(p, capat, cifre, nenule);
        toate += cifre;
        n += cifre;
        nenul_omis |= nenule != 0;
        return p;
    }
};

// The exponent as fast_float accumulates it: it stops adding digits once the
// value reaches 0x10000000, so the same stop keeps its reading to the bit.
struct Exponent {
    static constexpr std::int64_t plafon = 0x10000000;
    std::int64_t valoare = 0;
    bool are_cifre = false;

    void cifra(char c) {
        are_cifre = true;
        if (valoare < plafon) valoare = 10 * valoare + (c - '0');
    }
    const char* blocuri(const char* p, const char* capat) {
        while (valoare < plafon && capat - p >= 8) {
            const std::uint64_t w = opt_caractere(p);
            if (opt_cifre(w))
                for (int i = 0; i < 8; ++i) cifra(p[i]);
            else if (octeti_spatii(w) != sus)
                return p;
            p += 8;
        }
        if (valoare < plafon) return p;
        std::size_t cifre = 0;
        std::uint64_t nenule = 0;
        return blocuri_de_cifre(p, capat, cifre, nenule);
    }
};

}  // namespace

double numar_din_text(std::string_view text) {
    const char* p = text.data();
    const char* const capat = p + text.size();
    p = sari_spatii(p, capat);
    bool negativ = false;
    if (p != capat && (*p == '+' || *p == '-')) {
        negativ = *p == '-';
        ++p;
    }
    Mantisa m;
    p = citeste_cifre(p, capat, m);
    std::size_t zecimale = 0;
    if (p != capat && *p == '.') {
        const std::size_t inainte = m.toate;
        p = citeste_cifre(p + 1, capat, m);
        zecimale = m.toate - inainte;
    }
    if (m.toate == 0) return 0.0;

    std::int64_t exponent = 0;
    if (p != capat && (*p == 'E' || *p == 'e' || *p == 'D' || *p == 'd')) {
        p = sari_spatii(p + 1, capat);
        bool exponent_negativ = false;
        if (p != capat && (*p == '+' || *p == '-')) {
            exponent_negativ = *p == '-';
            ++p;
        }
        Exponent e;
        citeste_cifre(p, capat, e);
        // "1E" or "1E+" end before the letter: the number is 1.
        if (e.are_cifre) exponent = exponent_negativ ? -e.valoare : e.valoare;
    }

    // Only zeros: fast_float gives +0, and the sign stays ("-0" is -0).
    if (m.n == 0) return negativ ? -0.0 : 0.0;

    // Overflow and underflow both read as 0: a number no double can hold is
    // no amount. The value lies in [10^z, 10^(z+1)); beyond 10^±400 no
    // rounding brings it back, and fast_float's own first test agrees (it
    // answers infinity above 10^308 and zero below 10^-342 for its first 19
    // digits, whose power of ten is at least z - 18 and at most z).
    const std::int64_t z =
        exponent - static_cast<std::int64_t>(zecimale) + static_cast<std::int64_t>(m.n) - 1;
    if (z > 400 || z < -400) return 0.0;

    // The significant digits as a whole number, then the power of ten that
    // puts its first digit where z says: no leading zeros, no period, and at
    // most `pastrate` + 1 digits however long the text. It ignores the locale.
    // fast_float rather than the standard library's: the WebAssembly build's
    // library has no from_chars for double, and this is the very reader GCC's
    // own uses.
    char numar[pastrate + 1 + 24];
    const std::size_t pastrat = m.n < pastrate ? m.n : pastrate;
    std::memcpy(numar, m.semnificative, pastrat);
    char* s = numar + pastrat;
    if (m.nenul_omis) *s++ = '1';
    *s++ = 'e';
    const std::int64_t putere = z + 1 - (s - 1 - numar);
    s = std::to_chars(s, numar + sizeof numar, putere).ptr;

    double valoare = 0.0;
    const auto [sfarsit, eroare] = fast_float::from_chars(numar, s, valoare);
    (void)sfarsit;
    if (eroare != std::errc{}) return 0.0;
    // fast_float hands back infinity or zero out of range; a zero from
    // nonzero digits is an underflow, and has no sign.
    if (std::isinf(valoare) || valoare == 0.0) return 0.0;
    return negativ ? -valoare : valoare;
}

namespace {

// The plain writing of a number read from a box (see text_citit), in `buf`;
// its length. Written on the stack: the window asks after every keystroke.
constexpr std::size_t lungime_scriere = 48;
constexpr int exponent_mare = 21;
constexpr int exponent_mic = -7;

std::size_t scriere_simpla(double x, char (&buf)[lungime_scriere]) {
    if (x == 0.0) {
        buf[0] = '0';
        return 1;
    }
    // fmt's shortest digits that read back (Dragonbox), laid out below: its
    // own layout turns to the exponent form from 1e16 on.
    char scurt[40];
    const char* const sfarsit = fmt::format_to_n(scurt, sizeof scurt, "{}", x).out;
    const char* p = scurt;
    const bool negativ = *p == '-';
    if (negativ) ++p;
    char cifre[24];
    int n = 0;
    int exponent = 0;  // of the last digit
    bool punct = false;
    for (; p != sfarsit && *p != 'e'; ++p) {
        if (*p == '.') {
            punct = true;
            continue;
        }
        if (n == 0 && *p == '0') {  // "0.001": the zeros only place the digits
            exponent -= punct ? 1 : 0;
            continue;
        }
        cifre[n++] = *p;
        exponent -= punct ? 1 : 0;
    }
    if (p != sfarsit) {
        int e = 0;
        std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), sfarsit, e);
        exponent += e;
    }
    while (n > 1 && cifre[n - 1] == '0') {
        --n;
        ++exponent;
    }

    char* s = buf;
    if (negativ) *s++ = '-';
    const int stiintific = exponent + n - 1;
    if (stiintific >= exponent_mare || stiintific < exponent_mic) {
        *s++ = cifre[0];
        if (n > 1) {
            *s++ = '.';
            s = std::copy(cifre + 1, cifre + n, s);
        }
        *s++ = 'E';
        *s++ = stiintific < 0 ? '-' : '+';
        const int absolut = stiintific < 0 ? -stiintific : stiintific;
        if (absolut < 10) *s++ = '0';
        s = std::to_chars(s, buf + lungime_scriere, absolut).ptr;
    } else if (exponent >= 0) {
        s = std::copy(cifre, cifre + n, s);
        s = std::fill_n(s, exponent, '0');
    } else if (n + exponent > 0) {
        s = std::copy(cifre, cifre + n + exponent, s);
        *s++ = '.';
        s = std::copy(cifre + n + exponent, cifre + n, s);
    } else {
        *s++ = '0';
        *s++ = '.';
        s = std::fill_n(s, -(n + exponent), '0');
        s = std::copy(cifre, cifre + n, s);
    }
    return static_cast<std::size_t>(s - buf);
}

}  // namespace

std::optional<std::string> text_citit(std::string_view text) {
    if (text.empty()) return std::nullopt;
    char buf[lungime_scriere];
    const std::size_t n = scriere_simpla(numar_din_text(text), buf);
    if (std::string_view(buf, n) == text) return std::nullopt;
    return std::string(buf, n);
}

std::optional<std::string> indiciu_citire(std::string_view text) {
    auto citit = text_citit(text);
    if (citit) citit->insert(0, "se citește: ");
    return citit;
}

}  // namespace olmera
