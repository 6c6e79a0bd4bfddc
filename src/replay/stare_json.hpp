// The simulation's numbers as JSON, for the replay's views.
#pragma once

#include <nlohmann/json.hpp>

#include "core/stare.hpp"

namespace olmera {

// A number, or null when it is not finite (JSON has no infinities).
nlohmann::ordered_json numar_json(double x);

// Every number of the state record but the schedule; a value that is not finite is null.
nlohmann::ordered_json stare_json(const Stare& stare);

// Months 1 to the whole part of the duration (at most 600).
nlohmann::ordered_json grafic_json(const Stare& stare);

}  // namespace olmera
