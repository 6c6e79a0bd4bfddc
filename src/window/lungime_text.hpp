// How much text a box takes. Both windows cut a longer text the same way, so
// a paste ends the same in the real window and in the replay.
#pragma once

#include <string_view>

namespace olmera {

// The longest text of a box or of the list's field, in UTF-16 code units as
// the toolkit counts them: a character beyond U+FFFF counts two.
inline constexpr int lungime_maxima_text = 32767;

// The length of a UTF-8 `text` as a box counts it: one unit a character, two
// for a character beyond U+FFFF (a malformed byte counts as a character).
int unitati_text(std::string_view text);

// The part of a UTF-8 `text` a box keeps: as many whole characters from the
// start as fit; a character the limit would halve is left out with the rest.
std::string_view parte_pastrata(std::string_view text);

}  // namespace olmera
