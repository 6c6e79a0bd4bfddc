/*
 * Paints each cell itself. It fills the selection highlight or the model's background, then draws
 * the display text right-aligned in the model's font and colour, keeping 4 pixels clear on each
 * side.
 */
#include "ui/delegat_cifre.hpp"

#include <QPainter>

namespace olmera {

void DelegatCifre::paint(QPainter* p, const QStyleOptionViewItem& o,
                         const QModelIndex& index) const {
    const bool selectat = (o.state & QStyle::State_Selected) != 0;
    const QVariant fundal = index.data(Qt::BackgroundRole);
    if (selectat)
        p->fillRect(o.rect, o.palette.brush(QPalette::Highlight));
    else if (fundal.isValid())
        p->fillRect(o.rect, fundal.value<QColor>());

    // Save and restore keep this cell's font and pen from carrying over to the next cell painted
    // with the same painter.
    p->save();
    const QVariant font = index.data(Qt::FontRole);
    if (font.isValid()) p->setFont(font.value<QFont>());
    const QVariant culoare = index.data(Qt::ForegroundRole);
    // When a cell is selected, the highlighted-text colour overrides the model's foreground
    // colour.
    p->setPen(selectat            ? o.palette.color(QPalette::HighlightedText)
              : culoare.isValid() ? culoare.value<QColor>()
                                  : o.palette.color(QPalette::Text));
    constexpr int margine = 4;
    p->drawText(o.rect.adjusted(margine, 0, -margine, 0), Qt::AlignRight | Qt::AlignVCenter,
                index.data(Qt::DisplayRole).toString());
    p->restore();
}

}  // namespace olmera
