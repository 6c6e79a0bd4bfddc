// Whether the offer's sheet can be written with a real font. Without one
// (no font package installed) the toolkit draws every letter as a box, and a
// PDF would carry no readable text.
#pragma once

namespace olmera {

// The sheet's family ('Liberation Sans', the window's Arial drawn by Debian's
// fonts-liberation), or any real font the system puts in its place.
bool font_real_pentru_foaie();

}  // namespace olmera
