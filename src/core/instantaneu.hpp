// What a window shows, read through the window interface, as one JSON object.
// The replay command prints it, and the real window is compared with it.
#pragma once

#include <nlohmann/json.hpp>

#include "core/fereastra.hpp"
#include "core/stare.hpp"

namespace olmera {

// Every control by name, with its kind, its text or caption, its own
// visibility flag and what else its kind has (check value, list items and index).
nlohmann::ordered_json controale_json(const Fereastra& w);

// Every number of the state record but the schedule; a value that is not finite is null.
nlohmann::ordered_json stare_json(const Stare& stare);

// Months 1 to the whole part of the duration (at most 600).
nlohmann::ordered_json grafic_json(const Stare& stare);

}  // namespace olmera
