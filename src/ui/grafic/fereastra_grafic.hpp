// "Grafic de rambursare": the schedule of the offer on screen, month by
// month with totals and its balance as a curve, and the same inputs over every
// duration the product allows. A window beside the main one, where the agent
// works with the offer: its menu bar and keys reach everything the main
// window's do. It follows each new offer while it is shown and does no work
// while it is hidden.
#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>
#include <optional>
#include <vector>

#include "ui/grafic/asezare_alaturata.hpp"

class QAbstractItemModel;
class QLabel;
class QMenuBar;
class QTabWidget;
class QTableView;

namespace olmera {

class Diagrama;
class ModelComparatie;
class ModelGrafic;
class Simulator;

class FereastraGrafic : public QWidget {
    Q_OBJECT

  public:
    explicit FereastraGrafic(const Simulator& simulator, QWidget* parinte = nullptr);

    // The simulator has a new offer: shown now if this window shows, else when it next does.
    void oferta_noua();

    // Shows the window beside `principala` (see loc_alaturat), without taking
    // the keys from it; over as little of `de_vazut` (its boxes and results,
    // on the screen) as may be where there is no room beside, never over the
    // box being typed in. Where the agent last left it when shown before.
    // Shown already: brought forward.
    void arata_langa(const QWidget& principala, const std::vector<QRect>& de_vazut = {});

    // Filled by whoever owns the offer's actions.
    QMenuBar* bara_meniu() const { return bara_meniu_; }
    QTabWidget* file() const { return file_; }
    QTableView* tabel_grafic() const { return tabel_grafic_; }
    QTableView* tabel_comparatie() const { return tabel_comparatie_; }
    QLabel* titlu_grafic() const { return titlu_grafic_; }
    QLabel* titlu_comparatie() const { return titlu_comparatie_; }
    Diagrama* diagrama_grafic() const { return diagrama_grafic_; }
    Diagrama* diagrama_comparatie() const { return diagrama_comparatie_; }

  signals:
    // The agent picked a row of the comparison (double click or Enter).
    void durata_aleasa(double luni);

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void changeEvent(QEvent* e) override;

  private:
    void actualizeaza();
    QTableView* tabel(QAbstractItemModel* model);

    const Simulator& simulator_;
    QMenuBar* bara_meniu_;
    QTabWidget* file_;
    QLabel* titlu_grafic_;
    QLabel* titlu_comparatie_;
    QTableView* tabel_grafic_;
    QTableView* tabel_comparatie_;
    Diagrama* diagrama_grafic_;
    Diagrama* diagrama_comparatie_;
    ModelGrafic* model_grafic_;
    ModelComparatie* model_comparatie_;
    std::optional<QRect> loc_;  // where the agent left it, for the session
    // The placement made before the window manager framed the window, with
    // the main window's frame taken for this one's: placed again once the
    // real frame is known (a resizable window may have a wider one).
    std::optional<Asezare> asezare_;
    // The box being typed in when the window was shown, and whether the
    // window is still waiting for its first activation: one the agent did not
    // ask for (a platform that activates every new window, at once or later)
    // goes back to that box.
    QPointer<QWidget> in_lucru_;
    bool fara_activare_ceruta_ = false;
    // Which tabs show an older offer than the simulator's.
    bool grafic_vechi_ = true;
    bool comparatie_vechi_ = true;
};

}  // namespace olmera
