// Draws a table's figures plainly: the text right-aligned, the row's own
// background and font, the selection. The toolkit's delegate asks the style
// for every cell and made a new offer's repaint cost a millisecond.
#pragma once

#include <QStyledItemDelegate>

namespace olmera {

class DelegatCifre : public QStyledItemDelegate {
    Q_OBJECT

  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& optiuni,
               const QModelIndex& index) const override;
};

}  // namespace olmera
