// Reading and writing numbers on arbitrary bytes: the value read is finite,
// every text written is bounded and never names a non-number, and the text
// forms read back as the value they were written from.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "invariante.hpp"
#include "numeric/conversii.hpp"

namespace {

using namespace olmera;

[[noreturn]] void esec(const char* regula, double x, const std::string& text) {
    std::fprintf(stderr, "broken: %s\n  value %.17g\n  text '%s'\n", regula, x, text.c_str());
    __builtin_trap();
}

void cere(bool conditie, const char* regula, double x, const std::string& text = {}) {
    if (!conditie) esec(regula, x, text);
}

// The display patterns the window uses, and the general form.
void verifica_texte(double x) {
    if (!std::isfinite(x)) {
        for (const auto* model : {"0.00", " 0.00", "## ###.00"})
            cere(format_numar(x, model).empty(), "a non-finite value has a text", x);
        cere(text_general(x).empty(), "a non-finite value has a general text", x);
        return;
    }

    const std::string general = text_general(x);
    cere(!general.empty() && general.size() <= paza::limita_general && paza::e_numar(general),
         "text_general: empty, too long or not a number", x, general);
    // The general form reads back to 15 significant digits; a subnormal
    // read back also lands on its own grid, a step of the smallest double.
    const double inapoi = numar_din_text(general);
    const double toleranta = std::fabs(x) * 1e-14 + std::numeric_limits<double>::denorm_min();
    cere(std::fabs(inapoi - x) <= toleranta, "text_general does not read back", x, general);

    const std::string simplu = format_numar(x, "0.00");
    const std::string cu_blanc = format_numar(x, " 0.00");
    const std::string grupat = format_numar(x, "## ###.00");
    for (const auto* t : {&simplu, &cu_blanc, &grupat}) {
        cere(!t->empty() && t->size() <= paza::limita_numar + 1 && !paza::arata_nenumar(*t),
             "format_numar: empty, too long or a non-number", x, *t);
    }
    cere(paza::e_numar(simplu), "format_numar \"0.00\" is not a number", x, simplu);
    // Blanks do not count when reading, so the three patterns read alike.
    cere(numar_din_text(cu_blanc) == numar_din_text(simplu), "\" 0.00\" reads otherwise", x,
         cu_blanc);
    cere(numar_din_text(grupat) == numar_din_text(simplu), "\"## ###.00\" reads otherwise", x,
         grupat);
    if (std::fabs(x) < 1e15) {
        // Two decimals, rounded from the 15-digit form: within half a cent
        // plus half a unit of the 15th digit (and a hair for both roundings).
        const double abatere = std::fabs(numar_din_text(simplu) - x);
        cere(abatere <= 0.005 * (1 + 1e-12) + std::fabs(x) * 5e-15,
             "\"0.00\" is off by more "
             "than its rounding",
             x, simplu);
    }

    if (const auto k = intreg16(x)) {
        cere(std::fabs(*k - x) <= 0.5, "intreg16 is not the nearest whole number", x);
    } else {
        // Halves go to the even neighbour: -32768.5 still fits, 32767.5 does not.
        cere(x < -32768.5 || x >= 32767.5, "intreg16 refuses a value in range", x);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const double x = numar_din_text(text);
    cere(std::isfinite(x), "numar_din_text gives a non-finite value", x, std::string(text));
    verifica_texte(x);

    // Every double, also those no text reads as: the first 8 bytes as bits.
    if (size >= sizeof(double)) {
        double y = 0;
        std::memcpy(&y, data, sizeof y);
        verifica_texte(y);

        // Any pattern from the rest: the patterns' rules hold for any text, so
        // nothing may crash or run past the text; the output stays bounded.
        const std::string_view model = text.substr(sizeof y, 40);
        const std::string t = format_numar(y, model);
        cere(t.size() <= std::max<std::size_t>(paza::limita_general, model.size() + 16),
             "format_numar with any pattern is too long", y, t);
    }
    return 0;
}
