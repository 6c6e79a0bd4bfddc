/*
 * Gives a table view whole-selection copying as tab-separated text. The constructor registers a
 * Copy action for both the shortcut and the right-click menu, and keyPressEvent also catches the
 * Copy key. Both paths lead to copiaza, which builds the text with text_selectie and puts it on
 * the clipboard.
 */
#include "ui/grafic/copiere.hpp"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <map>
#include <set>

namespace olmera {

TabelCopiabil::TabelCopiabil(QWidget* parinte) : QTableView(parinte) {
    auto* copiere = new QAction(QStringLiteral("Copiază"), this);
    copiere->setShortcut(QKeySequence::Copy);
    connect(copiere, &QAction::triggered, this, &TabelCopiabil::copiaza);
    addAction(copiere);
    // ActionsContextMenu turns the widget's actions, here only the copy action, into its
    // right-click menu.
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

void TabelCopiabil::copiaza() const {
    const QString text = text_selectie(*this);
    // Nothing selected leaves the clipboard as it was rather than clearing it.
    if (!text.isEmpty()) QApplication::clipboard()->setText(text);
}

void TabelCopiabil::keyPressEvent(QKeyEvent* e) {
    // Caught here, before QTableView's own handling, which would copy only the current cell.
    if (e->matches(QKeySequence::Copy)) {
        copiaza();
        e->accept();
        return;
    }
    QTableView::keyPressEvent(e);
}

QString text_selectie(const QAbstractItemView& tabel) {
    const QItemSelectionModel* selectie = tabel.selectionModel();
    const QAbstractItemModel* model = tabel.model();
    if (selectie == nullptr || model == nullptr) return {};
    // Sorted containers put columns and rows in ascending model number, whatever order the
    // selection came in.
    std::set<int> coloane;
    std::map<int, std::map<int, QString>> randuri;
    for (const QModelIndex& i : selectie->selectedIndexes()) {
        coloane.insert(i.column());
        randuri[i.row()][i.column()] = i.data(Qt::DisplayRole).toString();
    }
    // Only the header line is written, with the selected columns' headers.
    if (randuri.empty()) return {};

    QStringList linii;
    QStringList antet;
    for (int c : coloane) antet << model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    linii << antet.join(QLatin1Char('\t'));
    for (const auto& [rand, celule] : randuri) {
        QStringList campuri;
        for (int c : coloane) {
            const auto gasit = celule.find(c);
            // Example: cells (2,1) and (5,3) selected give columns {1,3} and lines "a\t" and
            // "\tb". Rows 3 and 4, having no selected cell, are left out.
            campuri << (gasit == celule.end() ? QString() : gasit->second);
        }
        linii << campuri.join(QLatin1Char('\t'));
    }
    // The last row also ends in a newline.
    return linii.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

}  // namespace olmera
