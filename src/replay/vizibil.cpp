/*
 * Escapes text before it reaches a terminal. vizibil walks the string one character at a time. It
 * takes ASCII bytes singly and measures other lead bytes with caracter_utf8, then writes C0, DEL,
 * C1 and malformed bytes as lowercase \xHH. The two error-message helpers route their whole text
 * through vizibil, so file names and messages cannot carry escape sequences.
 */
#include "replay/vizibil.hpp"

#include <cstddef>
#include <string>
#include <string_view>

namespace olmera {

namespace {

// The length of the well-formed UTF-8 character at the start of `t`, or 0.
std::size_t caracter_utf8(std::string_view t) {
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(t[i]); };
    // Lead bytes 0x80 to 0xC1 and 0xF5 to 0xFF reach the last branch and give 0. These are
    // continuation bytes, overlong two-byte leads and leads beyond U+10FFFF.
    const unsigned c = b(0);
    std::size_t n = 0;
    unsigned min = 0;
    unsigned max = 0xBF;  // the second byte's range, narrowed where a form is overlong or reserved
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
        min = 0x80;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        // After 0xE0 a second byte of at least 0xA0 rejects overlong three-byte forms. After 0xED
        // at most 0x9F rejects the surrogates.
        min = c == 0xE0 ? 0xA0 : 0x80;
        max = c == 0xED ? 0x9F : 0xBF;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        // After 0xF0 a second byte of at least 0x90 rejects overlong four-byte forms. After 0xF4
        // at most 0x8F keeps the code point within U+10FFFF.
        min = c == 0xF0 ? 0x90 : 0x80;
        max = c == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // A sequence cut short by the end returns 0 before any byte past the end is read; a lone 0xE2
    // as the last byte is one example.
    if (t.size() < n || b(1) < min || b(1) > max) return 0;
    for (std::size_t i = 2; i < n; ++i)
        if ((b(i) & 0xC0U) != 0x80U) return 0;
    return n;
}

}  // namespace

std::string vizibil(std::string_view t) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(t.size());
    for (std::size_t i = 0; i < t.size();) {
        const auto c = static_cast<unsigned char>(t[i]);
        // The C2 test below is reached only when n is 2, so t[i + 1] is in range there.
        std::size_t n = c < 0x80 ? 1 : caracter_utf8(t.substr(i));
        // U+0080 to U+009F are the C1 controls, a terminal's CSI among them.
        const bool control = c < 0x20 || c == 0x7F || n == 0 ||
                             (c == 0xC2 && static_cast<unsigned char>(t[i + 1]) < 0xA0);
        if (!control) {
            out.append(t.substr(i, n));
        } else {
            // A malformed sequence escapes only its lead byte, and the next byte is examined
            // afresh. For example, E2 41 prints as \xe2 followed by A.
            if (n == 0) n = 1;
            for (std::size_t k = i; k < i + n; ++k) {
                const auto o = static_cast<unsigned char>(t[k]);
                out += "\\x";
                // High nibble first, then low: byte 0x1B prints as \x1b.
                out += hex[o >> 4U];
                out += hex[o & 0xFU];
            }
        }
        i += n;
    }
    return out;
}

std::string mesaj_eroare(std::string_view mesaj) {
    return "olmera-replay: " + vizibil(mesaj) + '\n';
}

std::string mesaj_eroare_script(std::string_view nume, const EroareScript& eroare) {
    std::string mesaj(nume);
    // A line of 0 marks a file that could not be read, giving "FILE: message" with no number.
    if (eroare.linie != 0) mesaj += ':' + std::to_string(eroare.linie);
    return mesaj_eroare(mesaj + ": " + eroare.mesaj);
}

}  // namespace olmera
