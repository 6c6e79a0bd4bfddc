// Where a second window goes so that it never covers the main one: to its
// right where the screen has room, else below it, shrunk to the room there is.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

namespace olmera {

// Smallest room worth a window beside: narrower or lower than this the window
// would show too little of its table.
inline constexpr QSize loc_minim{400, 240};

// The geometry (inside its frame) for a window that wants `dorita`, beside the
// main window whose frame is `principala`, on the screen's `disponibil` area.
// `rama`: what the desktop's frame adds around a window. When neither side
// has room, the side with more room, the window at loc_minim.
QRect loc_alaturat(const QRect& principala, QSize dorita, const QRect& disponibil,
                   const QMargins& rama);

}  // namespace olmera
