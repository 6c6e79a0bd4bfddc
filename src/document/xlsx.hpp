// The offer as a spreadsheet workbook: the schedule on the first sheet, its
// amounts typed as numbers with two decimals and its totals as formulas, the
// offer's figures on the second. Kept apart from the text documents so that
// builds without the workbook library (the web page) do without it.
#pragma once

#include <string>
#include <string_view>

#include "core/oferta.hpp"
#include "core/produs.hpp"
#include "prezentare/model_oferta.hpp"

namespace olmera {

// The workbook's bytes (.xlsx). `data`: the day of the offer as documents
// print it ("12.12.2026"). An offer that may not be handed out gets the
// schedule's header and the reason. Empty when the workbook could not be
// written (no memory for it).
std::string foaie_calcul_xlsx(const ModelOferta& model, std::string_view data);
inline std::string foaie_calcul_xlsx(const Oferta& oferta, const Produs& produs,
                                     std::string_view data) {
    return foaie_calcul_xlsx(model_oferta(oferta, produs), data);
}

}  // namespace olmera
