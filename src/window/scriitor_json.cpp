#include "window/scriitor_json.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

namespace olmera {

namespace {

// A text written as it stands: nothing to escape (no quote, no backslash, no
// control character) and well-formed UTF-8 as the Unicode standard's table of
// byte sequences has it (no overlong forms, no surrogates, nothing past
// U+10FFFF), exactly what nlohmann's decoder accepts. One pass: every string
// of every view goes through it.
bool ca_atare(std::string_view s) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const auto* sfarsit = p + s.size();
    const auto urmare = [&](const unsigned char* q, unsigned char min, unsigned char max) {
        return q < sfarsit && *q >= min && *q <= max;
    };
    while (p < sfarsit) {
        const unsigned char c = *p;
        if (c < 0x80) {
            if (c < 0x20 || c == '"' || c == '\\') return false;
            ++p;
            continue;
        }
        int rest = 0;
        unsigned char min = 0x80, max = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            rest = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            rest = 2;
            if (c == 0xE0) min = 0xA0;
            if (c == 0xED) max = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            rest = 3;
            if (c == 0xF0) min = 0x90;
            if (c == 0xF4) max = 0x8F;
        } else {
            return false;
        }
        ++p;
        if (!urmare(p, min, max)) return false;
        ++p;
        for (int i = 1; i < rest; ++i, ++p)
            if (!urmare(p, 0x80, 0xBF)) return false;
    }
    return true;
}

}  // namespace

void ScriitorJson::separator() {
    if (virgula_) out_ += ',';
    virgula_ = true;
}

ScriitorJson& ScriitorJson::deschide(char c) {
    separator();
    out_ += c;
    virgula_ = false;
    return *this;
}

ScriitorJson& ScriitorJson::inchide(char c) {
    out_ += c;
    virgula_ = true;
    return *this;
}

ScriitorJson& ScriitorJson::cheie(std::string_view nume) {
    valoare(nume);
    out_ += ':';
    virgula_ = false;
    return *this;
}

ScriitorJson& ScriitorJson::valoare(std::string_view text) {
    separator();
    if (ca_atare(text)) {
        out_ += '"';
        out_ += text;
        out_ += '"';
    } else {
        // Rare (a typed quote, a control character, broken UTF-8): the
        // library's own escapes and replacement, so the bytes cannot differ.
        out_ += nlohmann::json(std::string(text))
                    .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    return *this;
}

ScriitorJson& ScriitorJson::valoare(double x) {
    if (!std::isfinite(x)) return valoare(nullptr);
    separator();
    // The library's own shortest writing ("1000.0", "1e+21"), for the same bytes.
    std::array<char, 64> buf{};
    const char* sfarsit = nlohmann::detail::to_chars(buf.data(), buf.data() + buf.size(), x);
    out_.append(buf.data(), static_cast<std::size_t>(sfarsit - buf.data()));
    return *this;
}

ScriitorJson& ScriitorJson::valoare(bool b) {
    separator();
    out_ += b ? "true" : "false";
    return *this;
}

ScriitorJson& ScriitorJson::valoare(std::nullptr_t) {
    separator();
    out_ += "null";
    return *this;
}

ScriitorJson& ScriitorJson::intreg(long long n) {
    separator();
    std::array<char, 24> buf{};
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), n);
    out_.append(buf.data(), static_cast<std::size_t>(r.ptr - buf.data()));
    return *this;
}

}  // namespace olmera
