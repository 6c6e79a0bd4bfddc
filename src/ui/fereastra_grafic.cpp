#include "ui/fereastra_grafic.hpp"

#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <string>
#include <tuple>

#include "core/comparatie.hpp"
#include "core/simulator.hpp"
#include "document/cifre.hpp"
#include "ui/copiere.hpp"
#include "ui/delegat_cifre.hpp"
#include "ui/model_comparatie.hpp"
#include "ui/model_grafic.hpp"
#include "ui/texte_qt.hpp"

namespace olmera {

namespace {

QLabel* titlu() {
    auto* l = new QLabel;
    l->setWordWrap(true);
    l->setTextFormat(Qt::PlainText);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

// The line above a tab's table: what the offer is, or why there is none,
// and a refusal stated plainly.
QString rand_titlu(const Oferta& o, const Produs& p) {
    if (o.date_invalide) return qs("Oferta nu este valabilă: " + motiv_invalid(o));
    std::string text = descriere_oferta(o, p);
    if (o.refuzat()) text += "\n" + text_refuz(o, p);
    return qs(text);
}

}  // namespace

FereastraGrafic::FereastraGrafic(const Simulator& simulator, QWidget* parinte)
    : QWidget(parinte, Qt::Window),
      simulator_(simulator),
      file_(new QTabWidget),
      titlu_grafic_(titlu()),
      titlu_comparatie_(titlu()),
      model_grafic_(new ModelGrafic(this)),
      model_comparatie_(new ModelComparatie(this)) {
    setObjectName(QStringLiteral("FereastraGrafic"));
    setWindowTitle(QStringLiteral("Grafic de rambursare"));
    tabel_grafic_ = tabel(model_grafic_);
    tabel_comparatie_ = tabel(model_comparatie_);

    for (auto [pagina, eticheta, tabel, nume] :
         {std::tuple{new QWidget, titlu_grafic_, tabel_grafic_, QStringLiteral("Grafic")},
          std::tuple{new QWidget, titlu_comparatie_, tabel_comparatie_,
                     QStringLiteral("Comparatie durate")}}) {
        auto* asezare = new QVBoxLayout(pagina);
        asezare->addWidget(eticheta);
        asezare->addWidget(tabel, 1);
        file_->addTab(pagina, nume);
    }
    auto* asezare = new QVBoxLayout(this);
    asezare->addWidget(file_);
    // Only the tab in sight is brought up to date; the other when it is chosen.
    connect(file_, &QTabWidget::currentChanged, this, [this] { actualizeaza(); });
    resize(800, 560);
}

QTableView* FereastraGrafic::tabel(QAbstractItemModel* model) {
    auto* t = new TabelCopiabil;
    t->setModel(model);
    t->setItemDelegate(new DelegatCifre(t));
    t->verticalHeader()->hide();
    // Every row one line high, as in a spreadsheet: no row is measured when a
    // new offer arrives, and a screen holds more months.
    t->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 6);
    // Each column as wide as its heading or a large amount, measured once.
    QHeaderView* antet = t->horizontalHeader();
    const int suma = t->fontMetrics().horizontalAdvance(QStringLiteral("9999999.00"));
    for (int k = 0; k < model->columnCount(); ++k) {
        const QString titlu = model->headerData(k, Qt::Horizontal, Qt::DisplayRole).toString();
        antet->resizeSection(k, std::max(suma, antet->fontMetrics().horizontalAdvance(titlu)) + 24);
    }
    antet->setStretchLastSection(true);
    t->setSelectionMode(QAbstractItemView::ExtendedSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Rows told apart by their shade, as in a spreadsheet's banded table:
    // drawing a grid cost more than drawing the figures.
    t->setAlternatingRowColors(true);
    t->setShowGrid(false);
    return t;
}

void FereastraGrafic::oferta_noua() {
    grafic_vechi_ = comparatie_vechi_ = true;
    if (isVisible()) actualizeaza();
}

void FereastraGrafic::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    actualizeaza();
}

void FereastraGrafic::actualizeaza() {
    const Oferta& o = simulator_.oferta();
    const Produs& p = simulator_.produs();
    if (file_->currentIndex() == 0 && grafic_vechi_) {
        titlu_grafic_->setText(rand_titlu(o, p));
        model_grafic_->arata(o);
        grafic_vechi_ = false;
    } else if (file_->currentIndex() == 1 && comparatie_vechi_) {
        titlu_comparatie_->setText(rand_titlu(o, p));
        if (o.date_invalide)
            model_comparatie_->arata({});
        else
            model_comparatie_->arata(compara_durate(o, p, simulator_.pastrate()));
        comparatie_vechi_ = false;
    }
}

}  // namespace olmera
