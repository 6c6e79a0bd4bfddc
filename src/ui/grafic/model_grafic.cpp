/*
 * Fills the repayment schedule table from an offer. arata converts each month from randuri_grafic,
 * then their total, into seven Qt strings up front, and hands the list to inlocuieste, which
 * either repaints or resets the view. data only indexes those stored strings and bolds the last
 * row as the totals.
 */
#include "ui/grafic/model_grafic.hpp"

#include <QFont>
#include <cstddef>
#include <string>
#include <utility>

#include "core/rambursare.hpp"
#include "document/cifre.hpp"
#include "ui/fereastra/texte_qt.hpp"

namespace olmera {

namespace {

// Converts a row's seven texts to QString once, so data does no conversion while painting.
std::array<QString, 7> in_qt(const std::array<std::string, 7>& texte) {
    std::array<QString, 7> q;
    for (std::size_t k = 0; k < texte.size(); ++k) q[k] = qs(texte[k]);
    return q;
}

}  // namespace

void ModelGrafic::arata(const Oferta& o, bool cu_randuri) {
    std::vector<std::array<QString, 7>> texte;
    if (cu_randuri) {
        const auto randuri = randuri_grafic(o);
        // One slot more than the months, for the totals row pushed after them.
        texte.reserve(randuri.size() + 1);
        for (const auto& r : randuri) texte.push_back(in_qt(texte_rand(r)));
        texte.push_back(in_qt(texte_total(total_grafic(randuri))));
    }
    inlocuieste(texte_, std::move(texte));
}

int ModelGrafic::rowCount(const QModelIndex& parinte) const {
    return parinte.isValid() ? 0 : static_cast<int>(texte_.size());
}

int ModelGrafic::columnCount(const QModelIndex& parinte) const {
    return parinte.isValid() ? 0 : static_cast<int>(coloane_grafic.size());
}

QVariant ModelGrafic::data(const QModelIndex& index, int rol) const {
    if (!index.isValid()) return {};
    const auto rand = static_cast<std::size_t>(index.row());
    // When cu_randuri was false, texte_ is empty, so no row exists and none is taken for the
    // totals.
    const bool e_total = rand + 1 == texte_.size();
    switch (rol) {
        case Qt::DisplayRole:
            return texte_[rand][static_cast<std::size_t>(index.column())];
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        case Qt::FontRole:
            if (e_total) {
                QFont f;
                f.setBold(true);
                return f;
            }
            return {};
        default:
            return {};
    }
}

QVariant ModelGrafic::headerData(int sectiune, Qt::Orientation orientare, int rol) const {
    return titlu_coloana(coloane_grafic, sectiune, orientare, rol);
}

}  // namespace olmera
