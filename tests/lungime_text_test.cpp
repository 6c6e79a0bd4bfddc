// The longest text a box takes, and how the in-memory window cuts a longer
// one: as the real window's boxes do (the window tests compare the two).
#include "window/lungime_text.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/simulator.hpp"
#include "window/fereastra_memorie.hpp"

namespace olmera {
namespace {

std::string de(int n, const std::string& t) {
    std::string r;
    for (int i = 0; i < n; ++i) r += t;
    return r;
}

TEST(LungimeText, KeepsWholeCharactersUpToTheLimitInUtf16Units) {
    constexpr int m = lungime_maxima_text;
    const std::string emoji = "\xF0\x9F\x98\x80";  // U+1F600: two UTF-16 units
    struct Caz {
        std::string text;
        std::string pastrat;
    };
    for (const auto& [text, pastrat] : std::vector<Caz>{
             {"", ""},
             {"2500.50", "2500.50"},
             {de(m, "7"), de(m, "7")},
             {de(m + 1, "7"), de(m, "7")},
             {de(100000, "7"), de(m, "7")},
             {de(m, "\xC4\x83"), de(m, "\xC4\x83")},              // ă: two bytes, one unit
             {de(m + 5, "\xE2\x82\xAC"), de(m, "\xE2\x82\xAC")},  // €: three bytes, one unit
             {de(m - 2, "1") + emoji, de(m - 2, "1") + emoji},    // exactly the limit
             {de(m - 1, "1") + emoji + "2", de(m - 1, "1")},      // the pair would straddle it
             {de(m / 2, emoji) + "9" + emoji, de(m / 2, emoji) + "9"},
         }) {
        // Sizes only: the texts are too long to print.
        EXPECT_EQ(parte_pastrata(text).size(), pastrat.size()) << text.size() << " bytes";
        EXPECT_TRUE(parte_pastrata(text) == pastrat) << text.size() << " bytes";
    }
}

// A paste longer than the box is cut before the change is noticed: a paste
// whose cut leaves the box as it was changes nothing.
TEST(LungimeText, TheInMemoryWindowCutsPastesAndEditsOfTheList) {
    FereastraMemorie w;
    Simulator sim(w);
    sim.Form_Load();
    const long cicluri = sim.cicluri();
    w.set_text(Control::tbvp, de(100000, "5"));
    EXPECT_TRUE(w.text(Control::tbvp) == de(lungime_maxima_text, "5"));
    EXPECT_EQ(sim.cicluri(), cicluri + 1);
    w.set_text(Control::tbvp, de(lungime_maxima_text + 1, "5"));
    EXPECT_EQ(sim.cicluri(), cicluri + 1);
    w.editeaza(Control::cbasig, de(40000, "x"));
    EXPECT_TRUE(w.text(Control::cbasig) == de(lungime_maxima_text, "x"));
}

}  // namespace
}  // namespace olmera
