// The window's own colours: the legacy's light ones, kept under any desktop
// theme, since its dark-red notices and grey results assume a light background.
#pragma once

#include <QColor>
#include <QPalette>

namespace olmera {

// Light, with disabled text dark enough to read (at least 4.5:1 on its background).
QPalette paleta_fereastra();

// What the output boxes are filled with: the legacy's menu colour.
QColor fundal_meniu();

// A dark desktop theme, to see the window under one (olmera --dark-theme).
QPalette paleta_intunecata();

}  // namespace olmera
