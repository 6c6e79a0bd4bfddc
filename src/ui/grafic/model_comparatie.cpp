#include "ui/grafic/model_comparatie.hpp"

#include <QColor>
#include <QFont>
#include <cstddef>
#include <utility>

#include "ui/fereastra/texte_qt.hpp"

namespace olmera {

namespace {
// The columns said in words, centred; the figures are right-aligned.
constexpr int coloana_acceptat = 5;
constexpr int coloana_se_acorda = 7;
}  // namespace

void ModelComparatie::arata(std::vector<RandComparatie> randuri) {
    inlocuieste(randuri_, std::move(randuri));
}

std::optional<double> ModelComparatie::durata(int rand) const {
    if (rand < 0 || rand >= rowCount()) return std::nullopt;
    return randuri_[static_cast<std::size_t>(rand)].varianta.durata;
}

int ModelComparatie::rowCount(const QModelIndex& parinte) const {
    return parinte.isValid() ? 0 : static_cast<int>(randuri_.size());
}

int ModelComparatie::columnCount(const QModelIndex& parinte) const {
    return parinte.isValid() ? 0 : static_cast<int>(coloane_comparatie.size());
}

QVariant ModelComparatie::data(const QModelIndex& index, int rol) const {
    if (!index.isValid()) return {};
    const auto& r = randuri_[static_cast<std::size_t>(index.row())];
    const bool curenta = r.varianta.curenta;
    switch (rol) {
        case Qt::DisplayRole:
            return qs(r.texte[static_cast<std::size_t>(index.column())]);
        case Qt::ToolTipRole:
        case Qt::AccessibleDescriptionRole:
            // Every cell of the row says why, wherever the pointer or a
            // screen reader is on it.
            return r.motiv_neacordare ? QVariant(qs(*r.motiv_neacordare)) : QVariant();
        case Qt::TextAlignmentRole:
            if (index.column() == coloana_acceptat || index.column() == coloana_se_acorda)
                return QVariant::fromValue(Qt::AlignCenter);
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        case Qt::FontRole:
            // Italics set apart a duration that may not be handed out without
            // a colour of their own: the text keeps the theme's contrast.
            if (curenta || r.motiv_neacordare) {
                QFont f;
                f.setBold(curenta);
                f.setItalic(r.motiv_neacordare.has_value());
                return f;
            }
            return {};
        case Qt::BackgroundRole:
            // A pale yellow that dark text reads well on, whatever the theme.
            if (curenta) return QColor(255, 243, 176);
            return {};
        case Qt::ForegroundRole:
            // A refusal in the legacy's dark red, that reads on the pale rows too.
            if (index.column() == coloana_acceptat && !r.varianta.acceptat)
                return QColor(192, 0, 0);
            if (curenta) return QColor(Qt::black);
            return {};
        default:
            return {};
    }
}

QVariant ModelComparatie::headerData(int sectiune, Qt::Orientation orientare, int rol) const {
    return titlu_coloana(coloane_comparatie, sectiune, orientare, rol);
}

}  // namespace olmera
