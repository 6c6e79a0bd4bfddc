// The offer as typed figures, for the replay's JSON views: numbers, null
// where the window shows nothing, the validation messages, valid, refused.
#pragma once

#include "core/oferta.hpp"
#include "core/produs.hpp"
#include "window/scriitor_json.hpp"

namespace olmera {

void oferta_json(ScriitorJson& j, const Oferta& oferta, const Produs& produs);

}  // namespace olmera
