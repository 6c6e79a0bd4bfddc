// The repayment schedule of the offer on screen as a table model: one row a
// month and a totals row, amounts with two decimals, right-aligned.
#pragma once

#include <QString>
#include <array>
#include <vector>

#include "core/oferta.hpp"
#include "ui/grafic/model_tabel.hpp"

namespace olmera {

class ModelGrafic : public ModelTabel {
    Q_OBJECT

  public:
    using ModelTabel::ModelTabel;

    // The offer's months and totals, or none when `cu_randuri` is false (an
    // offer that may not be handed out, which an invalid one never may).
    void arata(const Oferta& oferta, bool cu_randuri);

    int rowCount(const QModelIndex& parinte = {}) const override;
    int columnCount(const QModelIndex& parinte = {}) const override;
    QVariant data(const QModelIndex& index, int rol) const override;
    QVariant headerData(int sectiune, Qt::Orientation orientare, int rol) const override;

  private:
    // Every cell's text, the totals last: made once per offer, not per paint.
    std::vector<std::array<QString, 7>> texte_;
};

}  // namespace olmera
