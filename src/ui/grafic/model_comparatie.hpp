// The offer at every duration the product allows, as a table model: whether
// the applicant is accepted there and the largest value of goods beside the
// figures; the duration on screen is highlighted.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "core/comparatie.hpp"
#include "ui/grafic/model_tabel.hpp"

namespace olmera {

class ModelComparatie : public ModelTabel {
    Q_OBJECT

  public:
    using ModelTabel::ModelTabel;

    static constexpr std::array<std::string_view, 7> coloane = {
        "Durata (luni)", "Rata lunară", "Cost total",           "Total de plată",
        "DAE",           "Acceptat",    "Valoare maximă bunuri"};

    void arata(std::vector<VariantaDurata> variante);
    // The duration of a row, to be picked.
    std::optional<double> durata(int rand) const;

    int rowCount(const QModelIndex& parinte = {}) const override;
    int columnCount(const QModelIndex& parinte = {}) const override;
    QVariant data(const QModelIndex& index, int rol) const override;
    QVariant headerData(int sectiune, Qt::Orientation orientare, int rol) const override;

  private:
    std::vector<VariantaDurata> variante_;
};

}  // namespace olmera
