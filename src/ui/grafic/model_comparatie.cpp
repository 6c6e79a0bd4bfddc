#include "ui/grafic/model_comparatie.hpp"

#include <QColor>
#include <QFont>
#include <cstddef>
#include <utility>

#include "document/cifre.hpp"
#include "numeric/conversii.hpp"
#include "ui/fereastra/texte_qt.hpp"

namespace olmera {

void ModelComparatie::arata(std::vector<VariantaDurata> variante) {
    inlocuieste(variante_, std::move(variante));
}

std::optional<double> ModelComparatie::durata(int rand) const {
    if (rand < 0 || rand >= rowCount()) return std::nullopt;
    return variante_[static_cast<std::size_t>(rand)].durata;
}

int ModelComparatie::rowCount(const QModelIndex& parinte) const {
    return parinte.isValid() ? 0 : static_cast<int>(variante_.size());
}

int ModelComparatie::columnCount(const QModelIndex& parinte) const {
    return parinte.isValid() ? 0 : static_cast<int>(coloane.size());
}

QVariant ModelComparatie::data(const QModelIndex& index, int rol) const {
    if (!index.isValid()) return {};
    const auto& v = variante_[static_cast<std::size_t>(index.row())];
    switch (rol) {
        case Qt::DisplayRole:
            switch (index.column()) {
                case 0:
                    return qs(text_general(v.durata));
                case 1:
                    return qs(text_suma(v.rata));
                case 2:
                    return qs(text_suma(v.cost_total));
                case 3:
                    return qs(text_suma(v.total_de_plata));
                case 4:
                    return v.dae ? qs(format_procent(*v.dae, "0.00", " %")) : QString();
                case 5:
                    return v.acceptat ? QStringLiteral("da") : QStringLiteral("REFUZAT");
                default:
                    // No figure for a refusal, and a negative one is no amount of goods.
                    return v.valoare_maxima && *v.valoare_maxima >= 0
                               ? qs(text_suma(*v.valoare_maxima))
                               : QString();
            }
        case Qt::TextAlignmentRole:
            if (index.column() == 5) return QVariant::fromValue(Qt::AlignCenter);
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        case Qt::FontRole:
            if (v.curenta) {
                QFont f;
                f.setBold(true);
                return f;
            }
            return {};
        case Qt::BackgroundRole:
            // A pale yellow that dark text reads well on, whatever the theme.
            if (v.curenta) return QColor(255, 243, 176);
            return {};
        case Qt::ForegroundRole:
            // A refusal in the legacy's dark red, that reads on the pale rows too.
            if (index.column() == 5 && !v.acceptat) return QColor(192, 0, 0);
            if (v.curenta) return QColor(Qt::black);
            return {};
        default:
            return {};
    }
}

QVariant ModelComparatie::headerData(int sectiune, Qt::Orientation orientare, int rol) const {
    return titlu_coloana(coloane, sectiune, orientare, rol);
}

}  // namespace olmera
