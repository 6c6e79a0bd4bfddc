// What the schedule's table models share: headings from a list of columns,
// and new rows that repaint without a new layout when their number stays.
#pragma once

#include <QAbstractTableModel>
#include <QVariant>
#include <cstddef>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/fereastra/texte_qt.hpp"

namespace olmera {

class ModelTabel : public QAbstractTableModel {
    Q_OBJECT

  public:
    using QAbstractTableModel::QAbstractTableModel;

  protected:
    static QVariant titlu_coloana(std::span<const std::string_view> coloane, int sectiune,
                                  Qt::Orientation orientare, int rol) {
        if (orientare != Qt::Horizontal || rol != Qt::DisplayRole || sectiune < 0 ||
            sectiune >= static_cast<int>(coloane.size()))
            return {};
        return qs(coloane[static_cast<std::size_t>(sectiune)]);
    }

    // As many rows as before only change their figures: the view repaints
    // them without laying itself out again, which after a keystroke cost more
    // than the figures themselves. Another number of rows resets the model.
    template <class Rand>
    void inlocuieste(std::vector<Rand>& randuri, std::vector<Rand> noi) {
        if (noi.size() == randuri.size() && !randuri.empty()) {
            randuri = std::move(noi);
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
            return;
        }
        beginResetModel();
        randuri = std::move(noi);
        endResetModel();
    }
};

}  // namespace olmera
