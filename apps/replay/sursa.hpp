// Where the replay's script comes from: a file, or standard input.
#pragma once

#include <string>

namespace olmera {

struct Sursa {
    std::string nume;    // as messages name it: the path given, or <stdin>
    std::string text;    // the whole script
    std::string eroare;  // the system's reason when it could not be read; empty when read
};

// Reads the whole of the file at `cale`, or standard input for "-".
Sursa citeste_sursa(const std::string& cale);

}  // namespace olmera
