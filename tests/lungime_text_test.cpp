// The longest text a box takes, and how the in-memory window cuts a longer
// one and takes keys at its end: as the real window's boxes do (the window
// tests compare the two).
#include "window/lungime_text.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "core/simulator.hpp"
#include "numeric/utf8.hpp"
#include "replay/utilizator.hpp"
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

// A key typed at the end of a box gives the text a paste of the box's text
// with that key would, and a key that changes nothing (into a full box, a
// character the limit would halve, Tab, Return, Escape, Delete, Backspace in
// an empty box) raises no change, so no cycle runs. The reference pastes.
TEST(LungimeText, AKeyIntoAFullBoxChangesNothingAndRunsNoCycle) {
    constexpr int m = lungime_maxima_text;
    const std::string emoji = "\xF0\x9F\x98\x80";  // two UTF-16 units
    struct Caz {
        std::string inainte;  // the box's text, pasted
        std::string tastat;   // keys, one character each
        long cicluri;         // the cycles the keys run
    };
    for (const auto& caz : std::vector<Caz>{
             {de(m, "7"), "5", 0},
             {de(m, "7"), "5" + emoji + "\xC4\x83", 0},
             {de(m - 1, "7"), emoji, 0},  // would straddle the limit
             {de(m / 2, emoji) + "9", "1", 0},
             {de(m, "\xE2\x82\xAC"), "9", 0},  // €: three bytes, one unit
             {de(m, "7"), "\t\r\x1b\x7f", 0},
             {"", "\b", 0},
             {de(m - 1, "7"), "\xC4\x83", 1},
             {de(m - 2, "7"), emoji + "5", 1},  // exactly the limit, then full
             {de(m, "7"), "\b5", 2},
             {de(m - 2, "1"), emoji + "5\b5\xC4\x83", 4},
             {de(m / 2, emoji) + "9", "\b\b1" + emoji, 4},
             {"12", "3\b\b\b\b", 4},
             // A byte that continues the last character lengthens it: a unit no more.
             {de(m, "7"), "\x80", 1},
             {"", "\x80\x80", 1},
         }) {
        SCOPED_TRACE(std::to_string(caz.inainte.size()) + " bytes, then " +
                     std::to_string(caz.tastat.size()));
        FereastraMemorie w;
        Simulator sim(w);
        sim.Form_Load();
        FereastraMemorie ref;
        Simulator sim_ref(ref);
        sim_ref.Form_Load();
        w.set_text(Control::tbvp, caz.inainte);
        ref.set_text(Control::tbvp, caz.inainte);
        const long cicluri = sim.cicluri();
        UtilizatorMemorie(w).tasteaza(Control::tbvp, caz.tastat);
        for (std::size_t i = 0, j = 0; i < caz.tastat.size(); i = j) {
            j = capat_caracter(caz.tastat, i);
            const std::string t = ref.text(Control::tbvp);
            if (caz.tastat[i] == '\b' && !t.empty())
                ref.set_text(Control::tbvp, t.substr(0, inceput_ultim_caracter(t)));
            else if (!e_tasta_de_control(caz.tastat[i]))
                ref.set_text(Control::tbvp, t + caz.tastat.substr(i, j - i));
        }
        EXPECT_EQ(sim.cicluri() - cicluri, caz.cicluri);
        EXPECT_EQ(sim.cicluri(), sim_ref.cicluri());
        EXPECT_TRUE(w.text(Control::tbvp) == ref.text(Control::tbvp))
            << w.text(Control::tbvp).size() << " bytes, not " << ref.text(Control::tbvp).size();
    }
}

}  // namespace
}  // namespace olmera
