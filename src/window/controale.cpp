/*
 * Checks at compile time that each table row sits at its control's index, and finds a control by
 * its name with a linear scan.
 */
#include "window/controale.hpp"

#include <cstddef>

namespace olmera {

static_assert(
    [] {
        for (std::size_t i = 0; i < numar_controale; ++i)
            if (static_cast<std::size_t>(controale[i].id) != i) return false;
        return true;
    }(),
    "the control table must follow the order of Control");

std::optional<Control> control_dupa_nume(std::string_view nume) {
    for (const auto& d : controale)
        if (d.nume == nume) return d.id;
    return std::nullopt;
}

}  // namespace olmera
