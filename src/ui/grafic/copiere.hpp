// Copying from a table as a spreadsheet does: the selected cells as
// tab-separated text, the columns' headers first.
#pragma once

#include <QString>
#include <QTableView>

class QAbstractItemView;

namespace olmera {

// A table whose Ctrl+C (and context menu "Copiază") copies the whole
// selection, where the toolkit's own view copies the current cell only.
class TabelCopiabil : public QTableView {
    Q_OBJECT

  public:
    explicit TabelCopiabil(QWidget* parinte = nullptr);
    void copiaza() const;

  protected:
    void keyPressEvent(QKeyEvent* e) override;
};

// The selected cells' rows and columns, in the view's order; a cell inside
// that block but not selected is left empty. Empty when nothing is selected.
QString text_selectie(const QAbstractItemView& tabel);

}  // namespace olmera
