// One replay, as the command runs it: the simulator started as the window
// starts, each action of the script run as it is read, the window printed at
// every `show` and at the end, then the final offer's CSV or schedule table.
// The command prints to standard output; the web page's engine collects the
// same text, so the two cannot drift apart.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "replay/script.hpp"

namespace olmera {

// What a replay prints, as --format names it: an enum, so that no unknown
// name can reach the replay and print nothing.
enum class FormatReluare { text, json, csv };

// The format `nume` names ("text", "json" or "csv"); empty for any other text.
std::optional<FormatReluare> format_reluare(std::string_view nume);

struct OptiuniReluare {
    FormatReluare format = FormatReluare::text;
    bool grafic = false;  // as --schedule
};

// How a replay ended.
struct SfarsitReluare {
    std::optional<EroareScript> eroare;  // the script's first bad line, where it stopped
    bool scris = true;                   // false: `scrie` reported a failed write, and it stopped
};

// `scrie` takes each piece of output and says whether it reached its reader.
SfarsitReluare reda_script(CititorScript& cititor, const OptiuniReluare& optiuni,
                           const std::function<bool(const std::string&)>& scrie);

}  // namespace olmera
