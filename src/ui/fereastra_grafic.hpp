// "Grafic de rambursare": the schedule of the offer on screen, month by
// month with totals, and the same inputs over every duration the product
// allows. A window beside the main one: it follows each new offer while it
// is shown and does no work while it is hidden.
#pragma once

#include <QWidget>

class QAbstractItemModel;
class QLabel;
class QTabWidget;
class QTableView;

namespace olmera {

class ModelComparatie;
class ModelGrafic;
class Simulator;

class FereastraGrafic : public QWidget {
    Q_OBJECT

  public:
    explicit FereastraGrafic(const Simulator& simulator, QWidget* parinte = nullptr);

    // The simulator has a new offer: shown now if this window shows, else when it next does.
    void oferta_noua();

    QTabWidget* file() const { return file_; }
    QTableView* tabel_grafic() const { return tabel_grafic_; }
    QTableView* tabel_comparatie() const { return tabel_comparatie_; }
    QLabel* titlu_grafic() const { return titlu_grafic_; }
    QLabel* titlu_comparatie() const { return titlu_comparatie_; }

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    void actualizeaza();
    QTableView* tabel(QAbstractItemModel* model);

    const Simulator& simulator_;
    QTabWidget* file_;
    QLabel* titlu_grafic_;
    QLabel* titlu_comparatie_;
    QTableView* tabel_grafic_;
    QTableView* tabel_comparatie_;
    ModelGrafic* model_grafic_;
    ModelComparatie* model_comparatie_;
    // Which tabs show an older offer than the simulator's.
    bool grafic_vechi_ = true;
    bool comparatie_vechi_ = true;
};

}  // namespace olmera
