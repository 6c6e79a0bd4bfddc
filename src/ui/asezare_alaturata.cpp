/*
 * Computes the geometry, inside the frame, for a second window beside the main one. It measures
 * the free room right of the main window's frame and below it. It picks the right side when that
 * room reaches the minimum width, or when neither side fits and the right room is proportionally
 * larger. It then clamps the size between loc_minim and the room (or the whole screen along the
 * other axis) and slides the window so it stays on screen.
 */
#include "ui/asezare_alaturata.hpp"

#include <algorithm>

namespace olmera {

QRect loc_alaturat(const QRect& principala, QSize dorita, const QRect& disponibil,
                   const QMargins& rama) {
    const int rama_orizontala = rama.left() + rama.right();
    const int rama_verticala = rama.top() + rama.bottom();
    // The room right of the main window's frame, and below it.
    const int dreapta = disponibil.right() - principala.right() - rama_orizontala;
    const int jos = disponibil.bottom() - principala.bottom() - rama_verticala;
    const int inaltime_ecran = disponibil.height() - rama_verticala;
    const int latime_ecran = disponibil.width() - rama_orizontala;

    const bool la_dreapta =
        dreapta >= loc_minim.width() ||
        (jos < loc_minim.height() && dreapta * inaltime_ecran >= jos * latime_ecran);
    QRect loc;
    if (la_dreapta) {
        const int latime = std::max(loc_minim.width(), std::min(dorita.width(), dreapta));
        const int inaltime =
            std::max(loc_minim.height(), std::min(dorita.height(), inaltime_ecran));
        // Level with the main window, moved up where its bottom would leave the screen.
        const int sus = std::max(disponibil.top() + rama.top(),
                                 std::min(principala.top() + rama.top(),
                                          disponibil.bottom() - rama.bottom() - inaltime + 1));
        // QRect::right() is the last pixel column, so the new window's frame starts one pixel past
        // the main frame.
        loc = QRect(principala.right() + 1 + rama.left(), sus, latime, inaltime);
    } else {
        const int latime = std::max(loc_minim.width(), std::min(dorita.width(), latime_ecran));
        const int inaltime = std::max(loc_minim.height(), std::min(dorita.height(), jos));
        const int stanga = std::max(disponibil.left() + rama.left(),
                                    std::min(principala.left() + rama.left(),
                                             disponibil.right() - rama.right() - latime + 1));
        loc = QRect(stanga, principala.bottom() + 1 + rama.top(), latime, inaltime);
    }
    return loc;
}

}  // namespace olmera
