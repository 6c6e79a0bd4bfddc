#include "ui/tiparire/font_real.hpp"

#include <QFont>
#include <QFontInfo>
#include <QStringList>

namespace olmera {

bool font_real_pentru_foaie() {
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    // With no font file the system still answers with aliases ("Sans Serif"),
    // which resolve to no family at all.
    return !QFontInfo(font).family().isEmpty();
}

}  // namespace olmera
