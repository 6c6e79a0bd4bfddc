// The system's reason for a failed file operation, in the user's language:
// the agent reads "Sistem de fișiere doar pentru citire", not the C library's
// English. Rare reasons keep the system's own text, which is still searchable.
#pragma once

#include <QString>

namespace olmera {

// The reason behind `cod` (an errno value).
QString motiv_sistem(int cod);

}  // namespace olmera
