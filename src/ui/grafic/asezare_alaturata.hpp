// Where a second window goes: wholly on the screen, beside the main window
// where there is room for it, else where it hides the least of what the agent
// reads and types in the main window, and never the box being typed in.
// The main window itself is never moved.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>
#include <vector>

namespace olmera {

// Smallest room worth a window beside: narrower or lower than this the window
// would show too little of its table.
inline constexpr QSize loc_minim{400, 240};

// What the placement knows, in the screen's coordinates.
struct Asezare {
    QRect principala;  // the main window's frame
    QSize dorita;      // the size the window wants, inside its frame
    // The least size worth having, no less than the window's own least.
    QSize minim = loc_minim;
    QRect disponibil;  // the screen's available area (without panels)
    QMargins rama;     // what the desktop's frame adds around a window
    // The main window's boxes and results, covered as little as may be.
    std::vector<QRect> de_vazut;
    // The box being typed in, never covered; null when none.
    QRect in_lucru;
};

// The geometry (inside its frame) for the window; its frame lies inside
// `disponibil`. Beside the main window, covering none of it: to its right,
// else below, left or above, where that side has `minim`'s room, shrunk
// to the room there is. Where no side has: the place and size (at least
// `minim` where the screen allows) that cover the least area of
// `de_vazut`, then the largest window, then the least of the main window.
QRect loc_alaturat(const Asezare& a);

}  // namespace olmera
