// Whether the user sees a control: the one answer the desktop's stacking,
// the web page and the replay's text view all follow.
#pragma once

#include "window/fereastra.hpp"

namespace olmera {

// Seen: it and every frame around it shown, and none of them covered by a
// shown sibling raised above it (controale.hpp: ridicate) whose place
// overlaps its own.
bool vazut(const Fereastra& w, Control c);

}  // namespace olmera
