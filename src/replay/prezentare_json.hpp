// The presentation model in the replay's JSON vocabulary: what every front
// end shows beside the window's own controls. The replay's JSON views carry
// it and the web page draws it, so the page and the command agree by
// construction, and a test compares the two.
#pragma once

#include "core/simulator.hpp"
#include "window/fereastra.hpp"
#include "window/scriitor_json.hpp"

namespace olmera {

// The names of the controls the user does not see, in the table's order.
void ascunse_json(ScriitorJson& j, const Fereastra& w);

// The controls the user does not see (by name), the line said first, the
// description, whether the offer may be handed out and why, the figures by
// section with their kind, the schedule with its totals (null when the offer
// may not be handed out), the comparison of durations, and what each box
// the engine reads was read as where its text does not say it plainly.
void prezentare_json(ScriitorJson& j, const Fereastra& w, const Simulator& sim);

}  // namespace olmera
