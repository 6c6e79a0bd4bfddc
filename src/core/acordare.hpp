// Whether an offer may be handed to a customer: printed, saved, copied or
// exported. Every front end asks here, so they all refuse the same offers
// for the same reason.
#pragma once

#include <optional>
#include <string>

#include "core/oferta.hpp"
#include "core/produs.hpp"

namespace olmera {

// Why the offer may not be handed out, in Romanian (the reasons joined into
// one text), or empty when it may. The product's checks must all pass,
// including the too-small credit the window shows no error frame for; the
// duration must be a whole number of months (no schedule repays a fractional
// one); the goods must be above the DAE threshold and the DAE computed (an
// offer must state it); and every figure must be finite.
std::optional<std::string> motiv_neacordare(const CifreOferta& oferta, const Produs& produs);

inline bool acordabila(const CifreOferta& o, const Produs& p) {
    return !motiv_neacordare(o, p);
}

// For a refused applicant, or one whose largest value of goods is below the
// value asked for: the line "Solicitantul nu se încadrează: …" that documents
// state before anything else. Empty otherwise.
std::optional<std::string> neincadrare(const CifreOferta& oferta, const Produs& produs);

}  // namespace olmera
