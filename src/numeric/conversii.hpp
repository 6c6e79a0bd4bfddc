// Text <-> number conversions shared by the whole engine.
//
// Inputs are always read with the period as decimal point and results are
// always written with the period, whatever the machine's locale: an agent's
// workstation set to a Romanian locale must price exactly like any other.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace olmera {

// The number at the start of a text, 0 when there is none. Blanks, tabs and
// line feeds are ignored wherever they stand; then an optional sign, digits,
// at most one period and an optional exponent (E or D, either case, optional
// sign, digits). Reading stops at the first character that cannot continue
// the number. A number beyond the range of a double reads as 0.
double numar_din_text(std::string_view text);

// What a box's text was read as, when the text is not the plain writing of
// that number: "1.000" is read as "1", "2500,50" as "2500", "1E3" as "1000",
// "0012" as "12". The plain writing is the shortest decimal that reads back
// as the same double, with a period, without grouping, leading zeros or a
// plus sign; magnitudes from 1e21 on and below 1e-7 take the exponent form
// "1E+21", "1.5E-08" (a box's number that large is no amount anyway). Zero
// is "0", whatever its sign. Nothing for an empty text or a plain one
// ("12", "2500.5", "-3"): no allocation then.
std::optional<std::string> text_citit(std::string_view text);

// The hint telling the user what a box's text was read as ("se citește: 1"),
// nothing where the text is plain or empty. One wording for every screen.
std::optional<std::string> indiciu_citire(std::string_view text);

// Plain decimal text of a number, up to 15 significant digits, no grouping,
// no trailing zeros. Magnitudes of 1e15 and above, or below 1e-15, use the
// exponent form "1.5E+20" / "2E-16", which numar_din_text reads back.
// A value that is not finite has no text: the result is empty.
std::string text_general(double numar);

// Text of a number by a display pattern: "0" a digit always shown, "#" a
// digit shown only when significant, "." the decimal point, anything else
// copied as it stands. The value is rounded to the pattern's decimals, halves
// away from zero, from its 15-significant-digit decimal form (so a typed
// 1.005 shows as 1.01). Integer digits beyond the placeholders go before the
// first placeholder; a negative value's minus sign opens the text, and a value
// that rounds to zero has none. Amounts of 1e15 and more fall back to
// text_general; a value that is not finite gives the empty text.
std::string format_numar(double numar, std::string_view model);

// The shortest text that reads back as the very same double (period decimal,
// "e" before an exponent), for data handed to other programs. Empty when the
// value is not finite.
std::string text_exact(double numar);

// A fraction as a percentage by a display pattern, followed by `semn` (" %").
// A figure that cannot be had gives the empty text, never a bare percent sign.
std::string format_procent(double fractie, std::string_view model, std::string_view semn);

// Whole-number conversion to 16 bits: the nearest whole number, halves to the
// even neighbour. Empty when the value is not finite or its rounding falls
// outside -32768..32767.
std::optional<std::int16_t> intreg16(double numar);

}  // namespace olmera
