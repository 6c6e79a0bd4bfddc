// The help, worded once in the engine for the F1 window and the web page:
// plain Romanian text with its diacritics, the product's own figures, and
// examples of number typing that the engine really reads as they say.
#include "prezentare/ajutor.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "numeric/conversii.hpp"
#include "window/controale.hpp"

namespace olmera {
namespace {

std::vector<std::string> toate_textele(const Produs& p = produs_olmera) {
    std::vector<std::string> t;
    for (const auto& s : sectiuni_ajutor(p)) {
        t.push_back(s.titlu);
        t.insert(t.end(), s.paragrafe.begin(), s.paragrafe.end());
        t.insert(t.end(), s.puncte.begin(), s.puncte.end());
    }
    for (const auto& [control, text] : explicatii_rezultate(p)) t.push_back(text);
    return t;
}

std::string tot(const Produs& p = produs_olmera) {
    std::string s;
    for (const auto& t : toate_textele(p)) s += t + '\n';
    return s;
}

TEST(Help, SectionsInOrder) {
    std::vector<std::string> titluri;
    for (const auto& s : sectiuni_ajutor()) {
        titluri.push_back(s.titlu);
        EXPECT_FALSE(s.paragrafe.empty() && s.puncte.empty()) << s.titlu;
    }
    EXPECT_EQ(titluri, (std::vector<std::string>{"Cum se scriu numerele", "DAE", "Indice BNR",
                                                 "Valoare maximă bunuri", "Prima de asigurare"}));
}

// Every place renders the texts in its own toolkit: a tag, an entity or a
// line break in them would show as such, or be taken as markup, in one of them.
TEST(Help, PlainTextWithRomanianLetters) {
    for (const auto& t : toate_textele()) {
        ASSERT_FALSE(t.empty());
        for (std::string_view semn : {"<", ">", "&", "\n", "\r", "\t", "**", "`"})
            EXPECT_EQ(t.find(semn), std::string::npos) << semn << " in: " << t;
        // Romanian's ș and ț take a comma below, never the cedilla of ş and ţ.
        for (std::string_view sedila : {"ş", "ţ", "Ş", "Ţ", "ã"})
            EXPECT_EQ(t.find(sedila), std::string::npos) << t;
    }
    const std::string s = tot();
    for (std::string_view litera : {"ă", "â", "î", "ș", "ț", "„", "”"})
        EXPECT_NE(s.find(litera), std::string::npos) << litera;
}

// The number-typing examples, read by the engine's own reader: the help
// never promises what the boxes do not do.
TEST(Help, NumberExamplesReadAsSaid) {
    struct Caz {
        std::string_view in_ajutor;  // as the help quotes it
        std::string_view tastat;
        double citit;
    };
    const Caz cazuri[] = {
        {"2500.50", "2500.50", 2500.5},
        {"„4.500” înseamnă patru și jumătate", "4.500", 4.5},
        {"„1 200” este 1200", "1 200", 1200},
        {"„12abc” este 12", "12abc", 12},
        {"„2500,50” este 2500", "2500,50", 2500},
        {"32767 de caractere", "", 0},
    };
    const std::string s = tot();
    for (const auto& c : cazuri) {
        EXPECT_NE(s.find(c.in_ajutor), std::string::npos) << c.in_ajutor;
        EXPECT_EQ(numar_din_text(c.tastat), c.citit) << c.tastat;
    }
}

// The limits and rates are the product's, written from it: another product's
// help says that product's figures.
TEST(Help, FiguresFromTheProduct) {
    Produs alt = produs_olmera;
    alt.limita_indatorare = 0.4;
    alt.prag_dae = 250;
    alt.durata_max = 48;
    alt.durata_inlocuire = 48;
    alt.credit_max = 20000;
    alt.asigurare.asig_optim = 0.0071;
    struct Caz {
        const Produs* produs;
        std::vector<std::string_view> spune;
    };
    const Caz cazuri[] = {
        {&produs_olmera,
         {"până la 35.00 %", "peste 100 RON", "de la 6 la 60", "peste 550 este pusă la 60",
          "cel mult 30000 RON", "Standard: 0.44 %", "Optim: 0.64 %", "Senior: 0.84 %",
          "Fara Asigurare: fără asigurare"}},
        {&alt,
         {"până la 40.00 %", "peste 250 RON", "de la 6 la 48", "pusă la 48", "cel mult 20000 RON",
          "Optim: 0.71 %"}},
    };
    for (const auto& c : cazuri) {
        const std::string s = tot(*c.produs);
        for (auto parte : c.spune)
            EXPECT_NE(s.find(parte), std::string::npos) << parte << "\n" << s;
    }
}

// One explanation per result the window shows, keyed by its control's name,
// which the page and the window look up.
TEST(Help, ResultExplanationsKeyedByControl) {
    std::set<std::string_view> nume;
    for (const auto& [control, text] : explicatii_rezultate()) {
        EXPECT_TRUE(control_dupa_nume(control).has_value()) << control;
        EXPECT_TRUE(nume.insert(control).second) << control << " twice";
    }
    EXPECT_EQ(nume,
              (std::set<std::string_view>{"tbratakelm", "bnr", "tbsumacc", "tbdob", "lbdobaferenta",
                                          "lbdae", "lbrata", "lbasig", "lbcomisgest"}));
}

}  // namespace
}  // namespace olmera
