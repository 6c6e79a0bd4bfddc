// A whole replay script run in the page's engine, printing what olmera-replay
// prints for it from standard input: the same views, the same errors, the
// same exit status. The tests compare the two byte for byte.
#pragma once

#include <string>

namespace olmera {

struct Reluare {
    std::string iesire;  // standard output, then what went to standard error
    int cod = 0;         // the exit status
};

// `format`: "text", "json" or "csv", as --format (anything else is a usage
// error, status 2, as in the command); `grafic` as --schedule.
Reluare reda(const std::string& script, const std::string& format, bool grafic);

}  // namespace olmera
