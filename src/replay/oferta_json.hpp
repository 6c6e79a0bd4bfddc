// The offer as typed figures, for the replay's JSON views: numbers, null
// where the window shows nothing, the validation messages, valid, refused.
#pragma once

#include <nlohmann/json.hpp>

#include "core/oferta.hpp"
#include "core/produs.hpp"

namespace olmera {

nlohmann::ordered_json oferta_json(const Oferta& oferta, const Produs& produs);

}  // namespace olmera
