// What olmera-replay writes to a terminal, from any script under any file
// name: the text form on standard output (the views and the schedule's table)
// and the message on standard error carry no control character but the line
// break, and are well-formed UTF-8, so that no script can move the cursor,
// retitle or recolour the terminal of whoever replays it. The JSON form is
// well-formed UTF-8 with no raw C0 byte but its line ends.
//
// An input: one byte of options (bit 0 the JSON form, bit 1 the schedule),
// the script, then, after a zero byte, the script file's name (<stdin> when
// there is no zero byte). The replay is the command's own (sesiune.hpp),
// and so is the message on standard error (vizibil.hpp).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <string_view>

// The command's own files, not this folder's sesiune.hpp.
#include "replay/sesiune.hpp"
#include "replay/vizibil.hpp"

namespace {

// Reads the UTF-8 character at `i`: its code point, or -1 where the bytes are
// not well-formed (overlong, a surrogate, beyond U+10FFFF, cut short). Written
// apart from the escaping it checks.
long cod(std::string_view t, std::size_t& i) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(t[k]); };
    const unsigned c = b(i);
    int n = 0;
    long cp = 0;
    long minim = 0;
    if (c < 0x80) {
        ++i;
        return c;
    }
    if ((c & 0xE0U) == 0xC0U) {
        n = 1;
        cp = c & 0x1FU;
        minim = 0x80;
    } else if ((c & 0xF0U) == 0xE0U) {
        n = 2;
        cp = c & 0x0FU;
        minim = 0x800;
    } else if ((c & 0xF8U) == 0xF0U) {
        n = 3;
        cp = c & 0x07U;
        minim = 0x10000;
    } else {
        return -1;
    }
    for (int k = 1; k <= n; ++k) {
        if (i + static_cast<std::size_t>(k) >= t.size()) return -1;
        const unsigned o = b(i + static_cast<std::size_t>(k));
        if ((o & 0xC0U) != 0x80U) return -1;
        cp = (cp << 6) | static_cast<long>(o & 0x3FU);
    }
    if (cp < minim || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return -1;
    i += static_cast<std::size_t>(n) + 1;
    return cp;
}

// The rule a terminal's text must keep; `c1_si_del`: DEL and the C1 controls
// are refused too (JSON leaves them as they are).
const char* incalcare(std::string_view t, bool c1_si_del) {
    for (std::size_t i = 0; i < t.size();) {
        const long cp = cod(t, i);
        if (cp < 0) return "not well-formed UTF-8";
        if (cp < 0x20 && cp != '\n') return "a raw C0 control character";
        if (c1_si_del && cp >= 0x7F && cp <= 0x9F) return "a raw DEL or C1 control character";
    }
    return nullptr;
}

void cere(std::string_view unde, std::string_view text, bool c1_si_del) {
    const char* gresit = incalcare(text, c1_si_del);
    if (gresit == nullptr) return;
    std::fprintf(stderr, "broken: %.*s holds %s:\n", static_cast<int>(unde.size()), unde.data(),
                 gresit);
    for (const char c : text) std::fprintf(stderr, "%02x", static_cast<unsigned char>(c));
    std::fprintf(stderr, "\n");
    __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view intrare(reinterpret_cast<const char*>(data) + 1, size - 1);
    const bool json = (data[0] & 1U) != 0;
    const std::size_t zero = intrare.find('\0');
    const std::string script(intrare.substr(0, zero));
    const std::string_view nume =
        zero == std::string_view::npos ? std::string_view("<stdin>") : intrare.substr(zero + 1);

    std::istringstream in(script);
    olmera::CititorScript cititor(in);
    const auto sfarsit = olmera::reda_script(
        cititor,
        {.format = json ? olmera::FormatReluare::json : olmera::FormatReluare::text,
         .grafic = (data[0] & 2U) != 0},
        [&](const std::string& text) {
            cere("standard output", text, !json);
            return true;
        });
    if (sfarsit.eroare)
        cere("standard error", olmera::mesaj_eroare_script(nume, *sfarsit.eroare), true);
    return 0;
}
