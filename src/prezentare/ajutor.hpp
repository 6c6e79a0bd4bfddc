// The help, worded once for every place that shows it: the desktop's F1
// window and the web page. Plain text in sections (a title, paragraphs, a
// list), no markup, so that each renders it in its own toolkit; the figures
// in it (limits, rates) are written from the product, never repeated here.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/produs.hpp"

namespace olmera {

struct SectiuneAjutor {
    std::string titlu;
    std::vector<std::string> paragrafe;
    std::vector<std::string> puncte;  // a list under the paragraphs
};

// How numbers are typed, the DAE, the indebtedness index, the largest value
// of goods and the insurance options, in that order.
std::vector<SectiuneAjutor> sectiuni_ajutor(const Produs& produs = produs_olmera);

// What each result means, keyed by the control's name ("lbdae", "bnr", ...),
// in the window's order: shown beside the result's caption.
std::vector<std::pair<std::string_view, std::string>> explicatii_rezultate(
    const Produs& produs = produs_olmera);

}  // namespace olmera
