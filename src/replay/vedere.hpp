// The two ways the replay prints a window: JSON Lines and a readable view.
#pragma once

#include <string>

#include "core/simulator.hpp"
#include "window/fereastra_memorie.hpp"

namespace olmera {

// One line: title, cycles, messages, every control, every number of the
// state, the offer's typed figures (and the schedule when asked), and what
// every front end shows beside the window (the presentation).
std::string vedere_json(const FereastraMemorie& w, const Simulator& sim, bool grafic);

// The window's captions with their values, frame by frame; hidden frames marked.
std::string vedere_text(const FereastraMemorie& w, const Simulator& sim);

}  // namespace olmera
