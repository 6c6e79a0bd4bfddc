#include "ui/grafic/fereastra_grafic.hpp"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "core/acordare.hpp"
#include "core/simulator.hpp"
#include "prezentare/model_oferta.hpp"
#include "ui/fereastra/texte_qt.hpp"
#include "ui/grafic/asezare_alaturata.hpp"
#include "ui/grafic/copiere.hpp"
#include "ui/grafic/delegat_cifre.hpp"
#include "ui/grafic/diagrama.hpp"
#include "ui/grafic/model_comparatie.hpp"
#include "ui/grafic/model_grafic.hpp"

namespace olmera {

namespace {

QLabel* titlu() {
    auto* l = new QLabel;
    l->setWordWrap(true);
    l->setTextFormat(Qt::PlainText);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

// The line above a tab's table: what the offer is, or why it may not be
// handed out, and why the applicant does not qualify, in the documents' words.
QString rand_titlu(const Oferta& o, const Produs& p) {
    const LiniaIntai linia = linia_intai(o, p);
    if (std::holds_alternative<Neacordare>(linia)) return qs(text_linia_intai(linia));
    std::string text = descriere_oferta(o, p);
    if (std::holds_alternative<Neincadrare>(linia)) text += "\n" + text_linia_intai(linia);
    return qs(text);
}

// What the desktop's frame adds around a window: its frame less its inside.
QMargins rama(const QWidget& w) {
    const QRect cadru = w.frameGeometry();
    const QRect interior = w.geometry();
    return {interior.left() - cadru.left(), interior.top() - cadru.top(),
            cadru.right() - interior.right(), cadru.bottom() - interior.bottom()};
}

// Dark blue and burnt orange: apart for the colour-blind, and dark enough on white.
const QColor albastru(0, 84, 166);
const QColor portocaliu(196, 84, 0);

}  // namespace

FereastraGrafic::FereastraGrafic(const Simulator& simulator, QWidget* parinte)
    : QWidget(parinte, Qt::Window),
      simulator_(simulator),
      bara_meniu_(new QMenuBar(this)),
      file_(new QTabWidget),
      titlu_grafic_(titlu()),
      titlu_comparatie_(titlu()),
      diagrama_grafic_(new Diagrama),
      diagrama_comparatie_(new Diagrama),
      model_grafic_(new ModelGrafic(this)),
      model_comparatie_(new ModelComparatie(this)) {
    setObjectName(QStringLiteral("FereastraGrafic"));
    setWindowTitle(QStringLiteral("Grafic de rambursare"));
    tabel_grafic_ = tabel(model_grafic_);
    tabel_comparatie_ = tabel(model_comparatie_);

    diagrama_grafic_->setAccessibleName(QStringLiteral("Soldul rămas, lună de lună"));
    diagrama_comparatie_->setAccessibleName(
        QStringLiteral("Rata lunară și totalul de plată, după durată"));

    for (auto [pagina, eticheta, tabel, diagrama, nume] :
         {std::tuple{new QWidget, titlu_grafic_, tabel_grafic_, diagrama_grafic_,
                     QStringLiteral("Grafic")},
          std::tuple{new QWidget, titlu_comparatie_, tabel_comparatie_, diagrama_comparatie_,
                     QStringLiteral("Comparație durate")}}) {
        auto* asezare = new QVBoxLayout(pagina);
        asezare->addWidget(eticheta);
        asezare->addWidget(tabel, 1);
        asezare->addWidget(diagrama);
        file_->addTab(pagina, nume);
    }
    auto* asezare = new QVBoxLayout(this);
    asezare->setMenuBar(bara_meniu_);
    asezare->addWidget(file_);
    // A row picked is a duration the agent wants to see on the main window.
    connect(tabel_comparatie_, &QAbstractItemView::activated, this, [this](const QModelIndex& i) {
        if (const auto luni = model_comparatie_->durata(i.row())) emit durata_aleasa(*luni);
    });
    // Only the tab in sight is brought up to date; the other when it is chosen.
    connect(file_, &QTabWidget::currentChanged, this, [this] { actualizeaza(); });
    // The agent goes on typing in the main window while this one opens.
    setAttribute(Qt::WA_ShowWithoutActivating);
    resize(800, 640);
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
    const int suma = t->fontMetrics().horizontalAdvance(QStringLiteral("999999.00"));
    for (int k = 0; k < model->columnCount(); ++k) {
        const QString titlu = model->headerData(k, Qt::Horizontal, Qt::DisplayRole).toString();
        antet->resizeSection(k, std::max(suma, antet->fontMetrics().horizontalAdvance(titlu)) + 16);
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

void FereastraGrafic::arata_langa(const QWidget& principala, const std::vector<QRect>& de_vazut) {
    if (!isVisible()) {
        in_lucru_ = QApplication::focusWidget();
        if (loc_) {
            setGeometry(*loc_);
        } else if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
            // A Wayland client cannot place its windows, the compositor does:
            // only the size is this window's to choose.
            resize(size().boundedTo(principala.screen()->availableSize()));
        } else {
            Asezare a;
            a.principala = principala.frameGeometry();
            a.dorita = size();
            a.minim = loc_minim.expandedTo(minimumSizeHint());
            a.disponibil = principala.screen()->availableGeometry();
            // This window's frame is taken to be as the main one's.
            a.rama = rama(principala);
            a.de_vazut = de_vazut;
            if (in_lucru_ && in_lucru_->window() == &principala)
                a.in_lucru = QRect(in_lucru_->mapToGlobal(QPoint(0, 0)), in_lucru_->size());
            setGeometry(loc_alaturat(a));
            asezare_ = std::move(a);
        }
        fara_activare_ceruta_ = true;
        show();
        if (asezare_) windowHandle()->installEventFilter(this);
    }
    raise();
}

bool FereastraGrafic::eventFilter(QObject* o, QEvent* e) {
    // Exposed: framed by now, the frame's real margins known.
    if (o == windowHandle() && e->type() == QEvent::Expose && asezare_ && isVisible()) {
        asezare_->rama = rama(*this);
        const QRect loc = loc_alaturat(*asezare_);
        asezare_.reset();
        windowHandle()->removeEventFilter(this);
        if (loc != geometry()) setGeometry(loc);
    }
    return QWidget::eventFilter(o, e);
}

void FereastraGrafic::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    // Some platforms activate a new window whatever it asks
    // (WA_ShowWithoutActivating), some only after a while: the first
    // activation after the window was shown decides, whenever it comes. With
    // the pointer on the window the agent clicked it (or pointed at it, where
    // the focus follows the mouse) and keeps it; otherwise the keys go back
    // where the agent was typing. Any later activation is the agent's.
    if (e->type() != QEvent::ActivationChange || !isActiveWindow() || !fara_activare_ceruta_)
        return;
    fara_activare_ceruta_ = false;
    const bool ceruta = frameGeometry().contains(QCursor::pos(screen()));
    if (!ceruta && in_lucru_ && in_lucru_->window() != this) {
        in_lucru_->window()->activateWindow();
        in_lucru_->setFocus(Qt::ActiveWindowFocusReason);
    }
}

void FereastraGrafic::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    loc_ = geometry();
    asezare_.reset();  // where the agent leaves it stays
    fara_activare_ceruta_ = false;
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
        // Only a schedule that may be handed out is laid out to work from.
        const bool acordabila = olmera::acordabila(o, p);
        model_grafic_->arata(o, acordabila);
        std::vector<QPointF> sold;
        if (acordabila) {
            sold.reserve(static_cast<std::size_t>(o.luni) + 1);
            sold.emplace_back(0, o.suma_credit);
            for (int m = 1; m <= o.luni; ++m)
                sold.emplace_back(m, o.grafic.sold_lunar[static_cast<std::size_t>(m)]);
        }
        diagrama_grafic_->arata({{QStringLiteral("Sold rămas"), albastru, std::move(sold)}},
                                std::nullopt, QStringLiteral("luna"));
        grafic_vechi_ = false;
    } else if (file_->currentIndex() == 1 && comparatie_vechi_) {
        titlu_comparatie_->setText(rand_titlu(o, p));
        // The presentation model's rows, as the documents have them; the
        // chart draws their numbers, so table and curves cannot disagree.
        std::vector<RandComparatie> randuri = comparatie_oferta(o, p, simulator_.pastrate());
        std::vector<QPointF> rate;
        std::vector<QPointF> totaluri;
        for (const auto& r : randuri)
            if (r.varianta.valida) {
                rate.emplace_back(r.varianta.durata, r.varianta.rata);
                totaluri.emplace_back(r.varianta.durata, r.varianta.total_de_plata);
            }
        diagrama_comparatie_->arata(
            {{QStringLiteral("Rata lunară"), albastru, std::move(rate)},
             {QStringLiteral("Total de plată"), portocaliu, std::move(totaluri)}},
            o.intrari.durata, QStringLiteral("luni"));
        model_comparatie_->arata(std::move(randuri));
        comparatie_vechi_ = false;
    }
}

}  // namespace olmera
