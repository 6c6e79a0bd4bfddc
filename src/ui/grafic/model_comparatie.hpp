// The offer at every duration the product allows, as a table model: the
// presentation model's comparison rows as they are, whether the applicant is
// accepted there, the largest value of goods and whether the offer may be
// handed out beside the figures. The duration on screen is highlighted; a row
// that may not be handed out is set in italics, with the reason as its
// tooltip and accessible description.
#pragma once

#include <optional>
#include <vector>

#include "prezentare/model_oferta.hpp"
#include "ui/grafic/model_tabel.hpp"

namespace olmera {

class ModelComparatie : public ModelTabel {
    Q_OBJECT

  public:
    using ModelTabel::ModelTabel;

    void arata(std::vector<RandComparatie> randuri);
    // The duration of a row, to be picked.
    std::optional<double> durata(int rand) const;

    int rowCount(const QModelIndex& parinte = {}) const override;
    int columnCount(const QModelIndex& parinte = {}) const override;
    QVariant data(const QModelIndex& index, int rol) const override;
    QVariant headerData(int sectiune, Qt::Orientation orientare, int rol) const override;

  private:
    std::vector<RandComparatie> randuri_;
};

}  // namespace olmera
