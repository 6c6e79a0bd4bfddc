// The offer in words for the clipboard: every figure with the name a customer
// reads it by, in the sections of the printed offer, drawn from the
// presentation model like every other document.
#pragma once

#include <string>

#include "core/oferta.hpp"
#include "core/produs.hpp"
#include "prezentare/model_oferta.hpp"

namespace olmera {

// Every figure as a line "name<TAB>value", written as on paper, for pasting
// into a spreadsheet, under the model's first line (why the offer may not be
// handed out, or why the applicant does not qualify) when it has one.
std::string cifre_tab(const ModelOferta& model);
inline std::string cifre_tab(const Oferta& oferta, const Produs& produs) {
    return cifre_tab(model_oferta(oferta, produs));
}

// The window's error-frame messages (the legacy's words) joined, or empty.
std::string motiv_invalid(const CifreOferta& oferta, const Produs& produs);

}  // namespace olmera
