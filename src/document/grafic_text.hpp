// The repayment schedule of an offer as text: an aligned table for people,
// and CSV for spreadsheets and other programs.
#pragma once

#include <string>
#include <string_view>

#include "core/oferta.hpp"
#include "core/produs.hpp"

namespace olmera {

// The offer's one-line description, then the schedule with its totals, the
// columns aligned (amounts with two decimals). An invalid offer gets its
// reason instead of figures; a refusal is stated under the figures.
std::string grafic_tabel(const Oferta& oferta, const Produs& produs);

// RFC 4180: a header row, one record a month, CRLF line ends, UTF-8, the
// period as decimal mark and every amount exact (the shortest text that reads
// back as the same number). No totals row: the file is the schedule's data.
// An invalid offer has the header only.
std::string grafic_csv(const Oferta& oferta);

// One CSV field, quoted when it holds a comma, a quote or a line break.
std::string camp_csv(std::string_view text);

}  // namespace olmera
