// The offer sheet handed to the customer, as HTML for the toolkit's text
// document to lay out for a printer or a PDF: title, date, the applicant's
// figures, goods and credit, results, the full repayment schedule with its
// totals, and the note that it is a simulation, not a contract.
#pragma once

#include <string>
#include <string_view>

#include "core/oferta.hpp"
#include "core/produs.hpp"
#include "prezentare/model_oferta.hpp"

namespace olmera {

// `data`: the day of the offer as the sheet prints it ("12.12.2026").
// Meant for an offer that may be handed out; any other states why first and
// has no schedule rows. An applicant who does not qualify is told so first,
// plainly.
std::string foaie_oferta_html(const ModelOferta& model, std::string_view data);
inline std::string foaie_oferta_html(const Oferta& oferta, const Produs& produs,
                                     std::string_view data) {
    return foaie_oferta_html(model_oferta(oferta, produs), data);
}

inline constexpr std::string_view titlu_foaie = "Ofertă de credit de consum – CREDIT OLMERA";
inline constexpr std::string_view nota_simulare =
    "Acest document este o simulare a ofertei de credit, nu un contract. "
    "Cifrele finale se stabilesc la semnarea contractului de credit.";

}  // namespace olmera
