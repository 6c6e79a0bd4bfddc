// The repayment schedule of an offer as text: an aligned table for people,
// and CSV for spreadsheets and other programs.
#pragma once

#include <string>
#include <string_view>

#include "core/oferta.hpp"
#include "core/produs.hpp"
#include "prezentare/model_oferta.hpp"

namespace olmera {

// The offer's one-line description, then the schedule with its totals, the
// columns aligned (amounts with two decimals). An offer that may not be handed
// out says why on its first line and has no schedule; an applicant who does
// not qualify is told so on the first line, above the figures.
std::string grafic_tabel(const ModelOferta& model);
inline std::string grafic_tabel(const Oferta& oferta, const Produs& produs) {
    return grafic_tabel(model_oferta(oferta, produs));
}

// How a CSV file separates fields and writes decimals. rfc4180: comma and
// period; romana: semicolon and decimal comma, what a spreadsheet set to a
// Romanian locale reads as numbers.
enum class DialectCsv { rfc4180, romana };

// A header row, one record a month and a totals row, amounts rounded to cents
// as the screen and the sheet show them; UTF-8 with a byte-order mark (so
// spreadsheets read the diacritics), CRLF line ends. An offer that may not be
// handed out has the header only.
std::string grafic_csv(const ModelOferta& model, DialectCsv dialect = DialectCsv::rfc4180);
inline std::string grafic_csv(const Oferta& oferta, DialectCsv dialect = DialectCsv::rfc4180,
                              const Produs& produs = produs_olmera) {
    return grafic_csv(model_oferta(oferta, produs), dialect);
}

// One CSV field, quoted when it holds the separator, a quote or a line break.
std::string camp_csv(std::string_view text, char separator = ',');

}  // namespace olmera
