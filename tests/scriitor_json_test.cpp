// The JSON writer against the library whose bytes it must keep: every view
// the golden cases hold was once written by nlohmann's compact dump.
#include "window/scriitor_json.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

namespace olmera {
namespace {

using json = nlohmann::ordered_json;

// Compact dump with no indent and no spaces, non-ASCII bytes kept as they are rather than escaped,
// and invalid UTF-8 replaced by U+FFFD instead of throwing; the ordered variant keeps object keys
// in insertion order, so key order matches the writer's.
std::string referinta(const json& j) {
    return j.dump(-1, ' ', false, json::error_handler_t::replace);
}

// A fresh writer for each value, so no comma or nesting state is left over from an earlier case.
template <typename T>
std::string scris(const T& v) {
    ScriitorJson j;
    j.valoare(v);
    return j.text();
}

TEST(ScriitorJson, TextsAsTheLibraryEscapesThem) {
    const std::vector<std::string> texte = {
        "",
        "Rata lunară (RON)",
        "se citește: 1",
        "ghilimele \" și \\ bară",
        std::string("nul\0la mijloc", 13),
        "\b\f\n\r\t\x01\x1f\x7f",
        "\xc3\x28",                // a lead byte without its continuation
        "\xe2\x82",                // cut short
        "\xc0\xaf",                // overlong '/'
        "\xed\xa0\x80",            // a surrogate
        "\xf4\x90\x80\x80",        // past U+10FFFF
        "\xf0\x9f\x98\x80 emoji",  // four bytes, well formed
        "\xff\xfe"
        "abc\x80"
        "d",  // bytes no UTF-8 holds
        "ok\xe0\x80\x80"
        "după",  // overlong, then valid text
    };
    // The raw text is streamed on failure, which shows which bytes diverged.
    for (const auto& t : texte) EXPECT_EQ(scris(t), referinta(t)) << t;
}

TEST(ScriitorJson, NumbersAsTheLibraryWritesThem) {
    const std::vector<double> numere = {0.0,
                                        -0.0,
                                        1.0,
                                        1000.0,
                                        1392.79,
                                        0.1,
                                        1e21,
                                        1e-7,
                                        123456789012345678.0,
                                        5e-324,
                                        std::numeric_limits<double>::max(),
                                        std::numeric_limits<double>::quiet_NaN(),
                                        std::numeric_limits<double>::infinity(),
                                        -std::numeric_limits<double>::infinity()};
    // The reference writes NaN and both infinities as null, so the writer must as well; the other
    // values check the shortest round-trip digits and where exponent form begins.
    for (double x : numere) EXPECT_EQ(scris(x), referinta(json(x))) << x;
    // The extremes matter because the magnitude of the minimum does not fit in a positive long
    // long.
    for (long long n : {0LL, -1LL, 60LL, std::numeric_limits<long long>::min(),
                        std::numeric_limits<long long>::max()})
        EXPECT_EQ(scris(n), referinta(json(n)));
}

// Random bytes and random bit patterns: what no list of cases thinks of.
TEST(ScriitorJson, RandomTextsAndNumbersAsTheLibrary) {
    // A fixed seed replays the same 20000 cases on every run, so a failure can be reproduced from
    // its printed index.
    std::mt19937_64 gen(20261213);
    std::uniform_int_distribution<int> lungime(0, 12);
    std::uniform_int_distribution<int> octet(0, 255);
    for (int i = 0; i < 20000; ++i) {
        std::string t;
        for (int k = lungime(gen); k > 0; --k) t += static_cast<char>(octet(gen));
        // ASSERT stops the loop at the first mismatch instead of reporting thousands.
        ASSERT_EQ(scris(t), referinta(t)) << i;
        // Any 64 bits as a double reach subnormals, NaN payloads and infinities that a chosen list
        // would skip.
        const double x = std::bit_cast<double>(gen());
        ASSERT_EQ(scris(x), referinta(json(x))) << i;
    }
}

TEST(ScriitorJson, NestingAndCommasAsTheLibrary) {
    ScriitorJson j;
    // This opens the object, writes "a":1 and the key "b", then a list holding null, true and an
    // empty object; the next line closes that object, adds an empty list and closes the list.
    j.obiect().camp("a", 1).cheie("b").lista().valoare(nullptr).valoare(true).obiect();
    j.sfarsit_obiect().lista().sfarsit_lista().sfarsit_lista();
    // An empty optional is written as null and a filled one as its number, giving
    // {"a":1,"b":[null,true,{},[]],"c":null,"d":2.5}.
    j.camp("c", std::optional<double>{}).camp("d", std::optional<double>{2.5}).sfarsit_obiect();
    const json r = {{"a", 1},
                    {"b", {nullptr, true, json::object(), json::array()}},
                    {"c", nullptr},
                    {"d", 2.5}};
    EXPECT_EQ(j.text(), referinta(r));
}

}  // namespace
}  // namespace olmera
