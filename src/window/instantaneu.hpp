// What a window shows, read through the window interface, as one JSON object.
// The replay command prints it, and the real window is compared with it.
#pragma once

#include "window/fereastra.hpp"
#include "window/scriitor_json.hpp"

namespace olmera {

// Every control by name, with its kind, its text or caption, its own
// visibility flag and what else its kind has (check value, list items and index).
void controale_json(ScriitorJson& j, const Fereastra& w);

}  // namespace olmera
