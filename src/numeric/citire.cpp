#include <fast_float/fast_float.h>

#include <cmath>
#include <cstddef>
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

// Walks the text skipping blanks, so "1 2" and "- 5" read like "12" and "-5".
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

}  // namespace

double numar_din_text(std::string_view text) {
    Cititor c(text);
    // Rebuilt in the form from_chars reads; it ignores the locale. fast_float
    // rather than the standard library's: the WebAssembly build's library has
    // no from_chars for double, and this is the very reader GCC's own uses.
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
        // "1E" or "1E+" end before the letter: the number is 1.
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
    // Overflow and underflow both read as 0: a number no double can hold is
    // no amount. fast_float hands back infinity or zero for them, so a zero
    // from digits that are not all zeros is an underflow, and has no sign.
    if (std::isinf(valoare)) return 0.0;
    if (valoare == 0.0 && numar.find_first_of("123456789") < numar.find('e')) return 0.0;
    return negativ ? -valoare : valoare;
}

}  // namespace olmera
