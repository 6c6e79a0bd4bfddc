// What a window shows, read through the window interface, as one JSON object.
// The replay command prints it, and the real window is compared with it.
#pragma once

#include <nlohmann/json.hpp>

#include "window/fereastra.hpp"

namespace olmera {

// Every control by name, with its kind, its text or caption, its own
// visibility flag and what else its kind has (check value, list items and index).
nlohmann::ordered_json controale_json(const Fereastra& w);

}  // namespace olmera
