#include "core/acordare.hpp"

namespace olmera {

std::optional<std::string> motiv_neacordare(const CifreOferta& o, const Produs&) {
    if (o.date_invalide) return "Oferta nu este valabilă.";
    return std::nullopt;
}

std::optional<std::string> neincadrare(const CifreOferta& o, const Produs&) {
    if (o.refuzat()) return "Solicitantul nu se încadrează.";
    return std::nullopt;
}

}  // namespace olmera
