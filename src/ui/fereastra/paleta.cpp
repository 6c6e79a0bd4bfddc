/*
 * Builds the window's palettes from one shared grey: the light palette starts from QPalette's
 * nine-brush constructor, then sets the roles it leaves derived, and both palettes change only the
 * Disabled group's text roles.
 */
#include "ui/fereastra/paleta.hpp"

namespace olmera {

namespace {

const QColor fata_butonului(240, 240, 240);
// The legacy's grey for disabled text reads at about 2:1 on the menu colour;
// this one at 5.5:1, still plainly grey beside the black of the inputs.
const QColor text_inactiv(96, 96, 96);

}  // namespace

QPalette paleta_fereastra() {
    // The brushes are, in order, window text, button, light, dark, mid, text, bright text, base
    // and window; they fill every colour group, so the setColor calls without a group below apply
    // to all groups.
    QPalette p(Qt::black, fata_butonului, Qt::white, QColor(160, 160, 160), QColor(160, 160, 160),
               Qt::black, Qt::white, Qt::white, fata_butonului);
    p.setColor(QPalette::Midlight, QColor(227, 227, 227));
    p.setColor(QPalette::Shadow, QColor(105, 105, 105));
    p.setColor(QPalette::AlternateBase, QColor(247, 247, 247));
    p.setColor(QPalette::Highlight, QColor(0, 120, 215));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    p.setColor(QPalette::ToolTipText, Qt::black);
    p.setColor(QPalette::PlaceholderText, text_inactiv);
    p.setColor(QPalette::Link, QColor(0, 102, 204));
    for (auto rol : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, rol, text_inactiv);
    // Disabled inputs take the button-face grey as their base, so they look unlike editable white
    // boxes.
    p.setColor(QPalette::Disabled, QPalette::Base, fata_butonului);
    return p;
}

QColor fundal_meniu() {
    return fata_butonului;
}

QPalette paleta_intunecata() {
    const QColor text(230, 230, 230);
    QPalette p(text, QColor(53, 53, 53), QColor(80, 80, 80), QColor(25, 25, 25), QColor(40, 40, 40),
               text, Qt::white, QColor(35, 35, 35), QColor(53, 53, 53));
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::ToolTipBase, QColor(53, 53, 53));
    p.setColor(QPalette::ToolTipText, text);
    for (auto rol : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, rol, QColor(127, 127, 127));
    return p;
}

}  // namespace olmera
