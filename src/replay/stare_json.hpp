// The simulation's numbers as JSON, for the replay's views.
#pragma once

#include "core/stare.hpp"
#include "window/scriitor_json.hpp"

namespace olmera {

// Every number of the state record but the schedule; a value that is not finite is null.
void stare_json(ScriitorJson& j, const Stare& stare);

// Months 1 to the whole part of the duration (at most 600).
void grafic_json(ScriitorJson& j, const Stare& stare);

}  // namespace olmera
