// Reading numbers from the input boxes, the text forms of results and the
// 16-bit whole-number conversion.
#include "numeric/conversii.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "window/lungime_text.hpp"

namespace {

using olmera::format_numar;
using olmera::indiciu_citire;
using olmera::intreg16;
using olmera::numar_din_text;
using olmera::text_citit;
using olmera::text_general;

// Shared by the non-finite cases below, in text_general, format_numar and intreg16 alike.
constexpr double inf = std::numeric_limits<double>::infinity();
const double nan = std::numeric_limits<double>::quiet_NaN();

// One reading case: the text handed to numar_din_text and the double it must give back.
struct Citire {
    std::string text;
    double asteptat;
};

TEST(NumarDinText, ReadsTheNumberAtTheStartOfTheText) {
    const std::vector<Citire> cazuri = {
        {" 12.5 ", 12.5},
        {"-3", -3},
        {"+4", 4},
        {"1E3", 1000},
        {"1e3", 1000},
        {"1D3", 1000},
        {"1d-2", 0.01},
        {"2.5E+2", 250},
        {"0.1", 0.1},
        {".5", 0.5},
        {"5.", 5},
        // Blanks, tabs and line feeds count nowhere, not even inside the number.
        {"1 200", 1200},
        {"1 2", 12},
        {"\t7\n", 7},
        {"- 5", -5},
        {"1 E 3", 1000},
        // Reading stops at the first character that cannot continue the number.
        {"1,5", 1},
        {"12abc", 12},
        {"1.2.3", 1.2},
        {"3-4", 3},
        // An exponent letter with no digit after it ends the number.
        {"1E", 1},
        {"1E+", 1},
        {"1Dx", 1},
        // No number at the start.
        {"abc", 0},
        {"", 0},
        {" ", 0},
        {".", 0},
        {"-", 0},
        {"E3", 0},
        {"a12", 0},
        // Beyond the range of a double: no amount at all.
        {"1E400", 0},
        {"-1e400", 0},
        {"1" + std::string(400, '0'), 0},
    };
    // EXPECT_DOUBLE_EQ allows a few units in the last place, so "0.1" passes for the nearest
    // double; the trace names the text, so a failure points to its row in the table.
    for (const auto& c : cazuri) {
        SCOPED_TRACE("text \"" + c.text + "\"");
        EXPECT_DOUBLE_EQ(numar_din_text(c.text), c.asteptat);
    }
}

// One case for text_general: the number and the exact text it must produce.
struct TextGeneral {
    double numar;
    std::string asteptat;
};

// The cases mark both switch points: 999999999999999 (fifteen digits) stays plain while 1e15
// becomes "1E+15", and 1e-15 stays plain while 1e-16 becomes "1E-16"; the exponent has no leading
// zeros and carries its sign.
TEST(TextGeneral, PlainDecimalUpToFifteenDigitsElseExponentForm) {
    const std::vector<TextGeneral> cazuri = {
        {60, "60"},
        {11.44, "11.44"},
        {0, "0"},
        {-0.0, "0"},
        {-2.5, "-2.5"},
        {0.5, "0.5"},
        // 0.0044 x 1100 is 4.840000000000001 in binary; 15 digits hide it.
        {0.0044 * 1100, "4.84"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {123456789012345, "123456789012345"},
        {999999999999999, "999999999999999"},
        {1e-15, "0.000000000000001"},
        {1e15, "1E+15"},
        {1.5e20, "1.5E+20"},
        {-1.5e20, "-1.5E+20"},
        {1e-16, "1E-16"},
        {2.5e-300, "2.5E-300"},
    };
    // Compared as strings, so a stray trailing zero or a lower-case "e" fails.
    for (const auto& c : cazuri) {
        SCOPED_TRACE(c.asteptat);
        EXPECT_EQ(text_general(c.numar), c.asteptat);
    }
}

// Values in exponent form, plus one fifteen-digit plain one, must read back to the same double
// within a few units in the last place.
TEST(TextGeneral, ExponentFormReadsBack) {
    for (double x : {1e15, 1.5e20, 1e-16, -7.25e-200, 123456789012345.0}) {
        SCOPED_TRACE(x);
        EXPECT_DOUBLE_EQ(numar_din_text(text_general(x)), x);
    }
}

// One formatting case: the value, the display pattern and the exact text expected.
struct Format {
    double numar;
    std::string model;
    std::string asteptat;
};

// Three patterns are in use: "0.00", " 0.00" with a leading blank, and "## ###.00" with grouping.
// Positions a digit does not fill vanish while the blank between groups stays, so 510 and 12 both
// come out with a single leading blank.
TEST(FormatNumar, PatternsInUse) {
    const std::vector<Format> cazuri = {
        {0.5, "0.00", "0.50"},
        {22, "0.00", "22.00"},
        {116.0654685, "0.00", "116.07"},
        {0, "0.00", "0.00"},
        {0.004, "0.00", "0.00"},
        {0.005, "0.00", "0.01"},
        {16.7, " 0.00", " 16.70"},
        {0.167 * 100, " 0.00", " 16.70"},
        {7, " 0.00", " 7.00"},
        {30000, "## ###.00", "30 000.00"},
        {510, "## ###.00", " 510.00"},
        {12, "## ###.00", " 12.00"},
        {9851.280215, "## ###.00", "9 851.28"},
    };
    // The trace shows the pattern and the value's fifteen-digit text, which is the form the
    // rounding starts from.
    for (const auto& c : cazuri) {
        SCOPED_TRACE(c.model + " of " + text_general(c.numar));
        EXPECT_EQ(format_numar(c.numar, c.model), c.asteptat);
    }
}

// Rounding works on the fifteen-digit text: 2.675 is written "2.675", its third decimal is 5, and
// so it rounds up to 2.68. A carry can run through every digit, so 99.995 gives 100.00 and,
// grouped, 999.995 gives "1 000.00".
TEST(FormatNumar, HalvesRoundAwayFromZeroFromTheFifteenDigitForm) {
    // In binary 1.005 and 2.675 lie just below the half and 0.125 exactly on
    // it; the typed value decides, not the binary one.
    const std::vector<Format> cazuri = {
        {1.005, "0.00", "1.01"},     {0.125, "0.00", "0.13"},   {2.675, "0.00", "2.68"},
        {-2.675, "0.00", "-2.68"},   {0.995, "0.00", "1.00"},   {99.995, "0.00", "100.00"},
        {1.0049999, "0.00", "1.00"}, {-0.005, "0.00", "-0.01"}, {999.995, "## ###.00", "1 000.00"},
    };
    for (const auto& c : cazuri) {
        SCOPED_TRACE(c.model + " of " + text_general(c.numar));
        EXPECT_EQ(format_numar(c.numar, c.model), c.asteptat);
    }
}

// The minus goes in front of the whole pattern, leading blank included, so -5 with " 0.00" reads
// "- 5.00". When the value rounds to zero (-0.001, -0.004999, -0.0), no sign appears.
TEST(FormatNumar, MinusSignOpensTheTextUnlessTheValueRoundsToZero) {
    const std::vector<Format> cazuri = {
        {-5, " 0.00", "- 5.00"},         {-5, "0.00", "-5.00"},
        {-1, "0.00", "-1.00"},           {-30000, "## ###.00", "-30 000.00"},
        {-510, "## ###.00", "- 510.00"}, {-0.001, "0.00", "0.00"},
        {-0.004999, " 0.00", " 0.00"},   {-0.0, "0.00", "0.00"},
        {-0.5, "0.00", "-0.50"},
    };
    for (const auto& c : cazuri) {
        SCOPED_TRACE(c.model + " of " + text_general(c.numar));
        EXPECT_EQ(format_numar(c.numar, c.model), c.asteptat);
    }
}

// Extra whole digits are not grouped further; they all go in front of the first placeholder, as in
// "1234 567.00".
TEST(FormatNumar, IntegerDigitsBeyondThePlaceholdersGoBeforeTheFirstOne) {
    const std::vector<Format> cazuri = {
        {1234, " 0.00", " 1234.00"},
        {123456, "## ###.00", "123 456.00"},
        {1234567, "## ###.00", "1234 567.00"},
        {-1234567, "## ###.00", "-1234 567.00"},
        {999999999999999, "0.00", "999999999999999.00"},
    };
    for (const auto& c : cazuri) {
        SCOPED_TRACE(c.model + " of " + text_general(c.numar));
        EXPECT_EQ(format_numar(c.numar, c.model), c.asteptat);
    }
}

// From 1e15 on, the text is the same one text_general gives, whatever the pattern.
TEST(FormatNumar, HugeAmountsFallBackToTheGeneralForm) {
    const std::vector<Format> cazuri = {
        {1e15, "0.00", "1E+15"},
        {-2.5e18, "## ###.00", "-2.5E+18"},
        {1e300, " 0.00", "1E+300"},
    };
    for (const auto& c : cazuri) {
        SCOPED_TRACE(c.model + " of " + text_general(c.numar));
        EXPECT_EQ(format_numar(c.numar, c.model), c.asteptat);
    }
}

// Infinities and NaN give an empty text from both functions, under every pattern.
TEST(Conversions, NonFiniteValuesHaveNoText) {
    for (double x : {inf, -inf, nan}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(text_general(x), "");
        EXPECT_EQ(format_numar(x, "0.00"), "");
        EXPECT_EQ(format_numar(x, " 0.00"), "");
        EXPECT_EQ(format_numar(x, "## ###.00"), "");
    }
}

// The GUI toolkit installs the user's locale at start-up; a workstation set
// to a comma locale must still show the period.
TEST(Conversions, PeriodIsTheSeparatorWhateverTheLocale) {
    // The name is copied into a std::string because the pointer setlocale returns may be
    // overwritten by the calls that follow.
    const std::string vechi = std::setlocale(LC_NUMERIC, nullptr);
    const char* gasit = nullptr;
    // The candidate names are tried in turn, and the first one the system accepts stays installed.
    for (const char* nume :
         {"ro_RO.UTF-8", "ro_RO.utf8", "de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"})
        if ((gasit = std::setlocale(LC_NUMERIC, nume)) != nullptr) break;
    // Without a comma locale the test proves nothing, so it is skipped rather than passed.
    if (gasit == nullptr) GTEST_SKIP() << "no locale with a decimal comma is installed";

    // Every result is taken while the comma locale is active.
    const std::string general = text_general(11.44);
    const std::string exponent = text_general(1.5e20);
    const std::string format = format_numar(16.7, " 0.00");
    const std::string grupat = format_numar(30000, "## ###.00");
    const double citit = numar_din_text("12.5");
    // The locale is restored before any check, so the tests that follow run under the original
    // locale whatever these checks find.
    std::setlocale(LC_NUMERIC, vechi.c_str());

    EXPECT_EQ(general, "11.44");
    EXPECT_EQ(exponent, "1.5E+20");
    EXPECT_EQ(format, " 16.70");
    EXPECT_EQ(grupat, "30 000.00");
    EXPECT_EQ(citit, 12.5);
}

// One hint case: a label, the box text, and the text the engine read from it.
struct Citit {
    std::string nume;
    std::string text;
    std::optional<std::string> citit;  // nothing: the text says the number plainly
};

// What a box's text was read as, for the hint beside the box: said whenever
// the text is not the shortest plain writing of the number the engine read.
TEST(TextCitit, SaysWhatWasReadWhereTheTextIsNotItsPlainWriting) {
    // Converted for the std::string constructors, so the "box" cases fill the box's limit exactly.
    const auto limita = static_cast<std::size_t>(olmera::lungime_maxima_text);
    // A hint appears whenever the text differs from how the engine would write the number it read.
    // For example, "1e21" is read as 1e21, whose own form is "1E+21", so the hint shows "1E+21",
    // while the text "1E+21" itself gets none. The plain form covers 1e-7 up to 1e20. A box full
    // of ones overflows and so reads as 0.
    const std::vector<Citit> cazuri = {
        {"empty", "", std::nullopt},
        {"whole", "12", std::nullopt},
        {"decimal", "2500.5", std::nullopt},
        {"negative", "-3", std::nullopt},
        {"zero", "0", std::nullopt},
        {"below one", "0.5", std::nullopt},
        {"shortest that reads back", "0.30000000000000004", std::nullopt},
        {"huge in its exponent form", "1E+21", std::nullopt},
        {"grouping point", "1.000", "1"},
        {"grouping point with a fraction", "3.500", "3.5"},
        {"decimal comma", "2500,50", "2500"},
        {"exponent", "1E3", "1000"},
        {"exponent letter D", "1D3", "1000"},
        {"blank inside", "2 500", "2500"},
        {"leading zeros", "0012", "12"},
        {"plus sign", "+5", "5"},
        {"leading blank", " 12", "12"},
        {"trailing blank", "12 ", "12"},
        {"trailing zero", "-2.50", "-2.5"},
        {"no whole part", ".5", "0.5"},
        {"bare point", "5.", "5"},
        {"letters after", "12abc", "12"},
        {"no number", "abc", "0"},
        {"negative zero", "-0", "0"},
        {"overflow", "1E400", "0"},
        {"more digits than a double holds", "0.1000000000000000055511151231257827", "0.1"},
        {"beyond 2^53", "9007199254740993", "9007199254740992"},
        {"plain up to 1e21", "1e20", "100000000000000000000"},
        {"exponent form from 1e21", "1e21", "1E+21"},
        {"exponent form with digits", "123456789012345678901234", "1.2345678901234569E+23"},
        {"plain down to 1e-7", "1e-6", "0.000001"},
        {"plain at 1e-7", "1e-7", "0.0000001"},
        {"exponent form below 1e-7", "0.00000001", "1E-08"},
        // A whole box: 32,767 characters.
        {"box of ones", std::string(limita, '1'), "0"},
        {"box of zeros ending in 5", std::string(limita - 1, '0') + "5", "5"},
        {"box of blanks after 1", "1" + std::string(limita - 1, ' '), "1"},
        {"box of blanks before 7", std::string(limita - 1, ' ') + "7", "7"},
        {"box of decimals", "1." + std::string(limita - 2, '0'), "1"},
        {"box of tiny", "0." + std::string(limita - 3, '0') + "1", "0"},
    };
    // Each case checks text_citit and the hint made from it together.
    for (const auto& c : cazuri) {
        SCOPED_TRACE(c.nume);
        EXPECT_EQ(text_citit(c.text), c.citit);
        const auto indiciu = indiciu_citire(c.text);
        if (c.citit) {
            // The hint is the Romanian prefix followed by the text that was read.
            EXPECT_EQ(indiciu, "se citește: " + *c.citit);
            // What the hint says reads back as what the box read.
            EXPECT_EQ(numar_din_text(*c.citit), numar_din_text(c.text));
            // The text a hint shows is itself plain, so reading it back never produces a second
            // hint.
            EXPECT_EQ(text_citit(*c.citit), std::nullopt);
        } else {
            EXPECT_EQ(indiciu, std::nullopt);
        }
    }
}

// One case for intreg16: the double and the 16-bit value expected, or nothing when it cannot be
// held.
struct Intreg {
    double numar;
    std::optional<std::int16_t> asteptat;
};

// Rounding happens before the range check, and halves go to the even neighbour: 12.5 gives 12 and
// 13.5 gives 14. So -32768.5 rounds to -32768 and fits, while 32767.5 rounds to 32768 and is
// refused.
TEST(Intreg16, RoundsHalvesToEvenAndRefusesWhatSixteenBitsCannotHold) {
    const std::vector<Intreg> cazuri = {
        {6.5, 6},
        {7.5, 8},
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {-2.5, -2},
        {-0.5, 0},
        {-1.5, -2},
        {12.7, 13},
        {12.5, 12},
        {13.5, 14},
        {11.6, 12},
        {3.49, 3},
        {0.49999999999999994, 0},
        {-3.7, -4},
        {0, 0},
        {32767, 32767},
        {32767.4, 32767},
        {-32768, -32768},
        {-32768.5, -32768},
        // Rounds to 32768 (even) or -32769: outside 16 bits.
        {32767.5, std::nullopt},
        {-32768.6, std::nullopt},
        {40000, std::nullopt},
        {1e6, std::nullopt},
        {-1e300, std::nullopt},
        {inf, std::nullopt},
        {-inf, std::nullopt},
        {nan, std::nullopt},
    };
    // The value printed in the trace identifies which case failed.
    for (const auto& c : cazuri) {
        SCOPED_TRACE(c.numar);
        EXPECT_EQ(intreg16(c.numar), c.asteptat);
    }
}

}  // namespace
