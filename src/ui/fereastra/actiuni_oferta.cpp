/*
 * Builds the offer actions (schedule, preview, PDF, copy, CSV, workbook) from the shared shortcut
 * table and puts them into one context menu, which pops up on both the main window and the
 * schedule window. The schedule window's menu bar gets its own items that forward to these actions
 * and copy their state. After each cycle, `oferta_noua` asks the engine's rule whether the offer
 * may be handed out, updates the five output actions, and caches the verdict in `valida_` and
 * `motiv_`. Every output handler checks `valida_` again. Saving goes through `alege` (proposed
 * path and extension), then `salveaza` (safe write, remembered folder, notice), with the three
 * dialogs held as replaceable callbacks set at the end of the constructor.
 */
#include "ui/fereastra/actiuni_oferta.hpp"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTextDocument>
#include <utility>
#include <vector>

#include "core/acordare.hpp"
#include "core/simulator.hpp"
#include "document/cifre.hpp"
#include "document/grafic_text.hpp"
#include "document/xlsx.hpp"
#include "numeric/conversii.hpp"
#include "ui/fereastra/actiuni.hpp"
#include "ui/fereastra/form1.hpp"
#include "ui/grafic/fereastra_grafic.hpp"
#include "ui/salvare/salvare.hpp"
#include "ui/tiparire/font_real.hpp"
#include "ui/tiparire/imprimare.hpp"
#include "window/controale.hpp"

namespace olmera {

// The schedule window and the menu are made in the initializer list because `actiune` adds to
// `meniu_` and `meniuri_grafic` builds on the schedule window; both are parented to the main
// window, which owns and deletes them.
ActiuniOferta::ActiuniOferta(Form1& fereastra, const Simulator& simulator,
                             ActiuniFereastra& actiuni)
    : QObject(&fereastra),
      fereastra_(fereastra),
      simulator_(simulator),
      actiuni_(actiuni),
      fereastra_grafic_(new FereastraGrafic(simulator, &fereastra)),
      meniu_(new QMenu(&fereastra)) {
    // `grafic_` is not among the actions `oferta_noua` toggles, so the schedule window can be
    // opened whatever the offer.
    grafic_ = actiune(Comanda::grafic, &ActiuniOferta::arata_grafic);
    meniu_->addSeparator();
    tiparire_ = actiune(Comanda::previzualizare, &ActiuniOferta::tipareste);
    pdf_ = actiune(Comanda::salveaza_pdf, &ActiuniOferta::salveaza_pdf);
    copiere_ = actiune(Comanda::copiaza_oferta, &ActiuniOferta::copiaza_oferta);
    csv_ = actiune(Comanda::exporta_csv, &ActiuniOferta::exporta_csv);
    xlsx_ = actiune(Comanda::exporta_xlsx, &ActiuniOferta::exporta_xlsx);
    // The window's own keys close the menu.
    meniu_->addSeparator();
    // Help and close are `actiuni_`'s own actions, only listed here; their handlers are connected
    // elsewhere.
    meniu_->addAction(actiuni_.actiune(Comanda::ajutor));
    meniu_->addAction(actiuni_.actiune(Comanda::inchide));
    // The reason an item is disabled shows where the pointer rests on it.
    meniu_->setToolTipsVisible(true);

    // Right click on the background or a frame; the boxes keep their own
    // edit menu, and the labels pass the click on to the window.
    fereastra_.setContextMenuPolicy(Qt::CustomContextMenu);
    // The request gives a point in the window's coordinates; `popup` needs a screen position.
    connect(&fereastra_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& unde) { meniu_->popup(fereastra_.mapToGlobal(unde)); });
    // Must run after the five output actions above are made: it copies those pointers into the
    // schedule window's items.
    meniuri_grafic();
    // A duration picked on the schedule window is typed into the main window's box, which starts a
    // new cycle.
    connect(fereastra_grafic_, &FereastraGrafic::durata_aleasa, this, &ActiuniOferta::scrie_durata);

    alege_fisier_ = [this](const QString& titlu, const QString& propus, const QStringList& filtre) {
        // The toolkit's dialog asks before it replaces a file.
        return alege_cu_dialog(&fereastra_, titlu, propus, filtre);
    };
    arata_eroare_ = [this](const QString& titlu, const QString& text) {
        QMessageBox::warning(&fereastra_, titlu, text);
    };
    previzualizeaza_ = [this](const QTextDocument& d) { previzualizeaza(d, &fereastra_); };
}

ActiuniOferta::~ActiuniOferta() = default;

// Connects with `this` as context, so the slot is dropped if this object dies before the action.
// The action keeps the order it is added in within the context menu.
QAction* ActiuniOferta::actiune(Comanda c, void (ActiuniOferta::*f)()) {
    QAction* a = actiuni_.actiune(c);  // text and key from the table of shortcuts
    connect(a, &QAction::triggered, this, f);
    meniu_->addAction(a);
    return a;
}

void ActiuniOferta::meniuri_grafic() {
    QMenuBar* bara = fereastra_grafic_->bara_meniu();
    QMenu* fisier = bara->addMenu(QStringLiteral("&Fișier"));
    fisier->setToolTipsVisible(true);
    // Each item is a new action owned by the schedule window, not the main action itself.
    for (auto [c, a] :
         {std::pair{Comanda::previzualizare, tiparire_}, std::pair{Comanda::salveaza_pdf, pdf_},
          std::pair{Comanda::exporta_csv, csv_}, std::pair{Comanda::exporta_xlsx, xlsx_}})
        fisier->addAction(in_meniu_grafic(c, a));
    fisier->addSeparator();
    fisier->addAction(in_meniu_grafic(Comanda::copiaza_oferta, copiere_));
    fisier->addSeparator();
    // This item closes only the schedule window.
    QAction* inchide = actiune_din_tabel(Comanda::inchide_grafic, fereastra_grafic_,
                                         scurtatura(Comanda::inchide_grafic).meniu);
    connect(inchide, &QAction::triggered, fereastra_grafic_, &QWidget::close);
    fisier->addAction(inchide);
    QMenu* ajutor = bara->addMenu(QStringLiteral("&Ajutor"));
    ajutor->addAction(in_meniu_grafic(Comanda::ajutor, actiuni_.actiune(Comanda::ajutor)));
    // Ctrl+Q quits from here too, as from the main window; no menu item of its own.
    in_meniu_grafic(Comanda::inchide, actiuni_.actiune(Comanda::inchide));

    fereastra_grafic_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(fereastra_grafic_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& unde) { meniu_->popup(fereastra_grafic_->mapToGlobal(unde)); });
}

// The copy triggers the main action and follows its enabled state and both tips through `changed`.
// `oferta_noua`'s `setEnabled` and tip changes emit `changed`, so the schedule menu follows the
// verdict. The connection has `a` as context, so it ends when the copy is destroyed.
QAction* ActiuniOferta::in_meniu_grafic(Comanda c, QAction* actiune) {
    QAction* a = actiune_din_tabel(c, fereastra_grafic_, scurtatura(c).meniu);
    connect(a, &QAction::triggered, actiune, &QAction::trigger);
    const auto urmeaza = [a, actiune] {
        a->setEnabled(actiune->isEnabled());
        a->setStatusTip(actiune->statusTip());
        a->setToolTip(actiune->toolTip());
    };
    connect(actiune, &QAction::changed, a, urmeaza);
    // Run once now, so an item made while the offer is already refused starts disabled.
    urmeaza();
    return a;
}

void ActiuniOferta::oferta_noua(const Oferta& o) {
    // An empty optional means the rule finds nothing against the offer.
    const auto neacordare = motiv_neacordare(o, simulator_.produs());
    const bool valida = !neacordare;
    const QString motiv = valida ? QString() : qs(*neacordare);
    // The cycle runs on every keystroke: the actions change only with the rule's answer.
    if (valida != valida_ || motiv != motiv_) {
        valida_ = valida;
        motiv_ = motiv;
        for (QAction* a : {tiparire_, pdf_, copiere_, csv_, xlsx_}) {
            a->setEnabled(valida);
            a->setStatusTip(motiv);
            // When valid, the tooltip falls back to the action's own text; when refused, both tips
            // carry the reason, e.g. reason R gives a disabled item with status tip R and tooltip
            // R.
            a->setToolTip(valida ? a->text() : motiv);
        }
    }
    // The schedule window is refreshed on every cycle, even when the verdict is unchanged.
    fereastra_grafic_->oferta_noua();
}

void ActiuniOferta::arata_grafic() {
    // What the agent types in and reads: the boxes, the list, the check boxes,
    // the results and the notices in red. Their captions may be covered.
    std::vector<QRect> de_vazut;
    // Labels count only when they have a caption (`eticheta`) or are drawn red; pictures and
    // frames never count.
    for (const DescriereControl& d : controale) {
        const bool de_citit = d.tip == Tip::textbox || d.tip == Tip::combobox ||
                              d.tip == Tip::checkbox ||
                              (d.tip == Tip::label && (d.eticheta.has_value() || d.rosu));
        const QWidget* w = fereastra_.widget(d.id);
        // `isVisible` is false when a parent frame is hidden, so controls inside a hidden notice
        // are skipped.
        if (de_citit && w->isVisible())
            de_vazut.emplace_back(w->mapToGlobal(QPoint(0, 0)), w->size());
    }
    fereastra_grafic_->arata_langa(fereastra_, de_vazut);
}

void ActiuniOferta::scrie_durata(double luni) {
    // The cast relies on `tbdurcred` being a text box in the control table.
    auto* caseta = static_cast<QLineEdit*>(fereastra_.widget(Control::tbdurcred));
    // As the agent would: the box's whole text replaced in one edit, so one cycle runs.
    caseta->selectAll();
    caseta->insert(qs(text_general(luni)));
}

void ActiuniOferta::tipareste() {
    // The method is public and can be called with the action disabled, so the verdict is checked
    // here too.
    if (!valida_) return;
    const auto doc =
        document_oferta(simulator_.oferta(), simulator_.produs(), QDate::currentDate());
    previzualizeaza_(*doc);
}

FisierAles ActiuniOferta::alege(const QString& titlu, const QStringList& filtre) {
    // The proposed path joins the starting folder with a name built from the offer, the current
    // time, and the first filter's extension.
    const QString propus =
        QDir(dosar_de_pornire(ultimul_dosar()))
            .filePath(nume_propus(simulator_.oferta(), QDateTime::currentDateTime(),
                                  extensie_filtru(filtre.value(0))));
    FisierAles ales = alege_fisier_(titlu, propus, filtre);
    // `value` returns an empty string when the index is out of range, so an unexpected filter
    // index adds no extension.
    ales.cale = cu_extensia_filtrului(ales.cale, filtre.value(ales.filtru));
    return ales;
}

void ActiuniOferta::salveaza(const QString& titlu, const QStringList& filtre,
                             const std::function<void(QIODevice&, int)>& scrie) {
    if (!valida_) return;
    // The window the agent saved from shows the notice.
    QWidget* de_unde = QApplication::activeWindow();
    // Any earlier notice is hidden on both windows before the dialog appears.
    ascunde_anuntul(&fereastra_);
    if (de_unde != nullptr) ascunde_anuntul(de_unde);
    const FisierAles ales = alege(titlu, filtre);
    // An empty path means the dialog was cancelled: nothing is written and no folder is
    // remembered.
    if (ales.cale.isEmpty()) return;
    // `salveaza_sigur` returns an error text on failure and nothing on success; `scrie` gets the
    // chosen filter's index.
    if (const auto eroare =
            salveaza_sigur(ales.cale, [&](QIODevice& d) { scrie(d, ales.filtru); })) {
        arata_eroare_(titlu, QStringLiteral("Fișierul „%1” nu a putut fi scris: %2.")
                                 .arg(QDir::toNativeSeparators(ales.cale), *eroare));
        return;
    }
    // The folder is remembered only after a successful write.
    tine_minte_dosarul(QFileInfo(ales.cale).absolutePath());
    anunta_salvarea(de_unde != nullptr ? de_unde : &fereastra_, ales.cale);
}

void ActiuniOferta::salveaza_pdf() {
    if (!valida_) return;
    // The font is checked before the dialog, so no path is asked for a file that cannot be
    // written.
    if (!font_real_pentru_foaie()) {
        arata_eroare_(QStringLiteral("Salvează oferta ca PDF"),
                      QStringLiteral("Oferta nu poate fi salvată ca PDF: nu este instalat niciun "
                                     "font cu care să fie scrisă (pachetul fonts-liberation)."));
        return;
    }
    // The document is built before the dialog; the writer captures it by reference, which holds
    // because `salveaza` runs to the end before returning.
    const auto doc =
        document_oferta(simulator_.oferta(), simulator_.produs(), QDate::currentDate());
    salveaza(QStringLiteral("Salvează oferta ca PDF"), {QStringLiteral("Documente PDF (*.pdf)")},
             [&](QIODevice& d, int) { scrie_pdf(*doc, d); });
}

void ActiuniOferta::exporta_csv() {
    if (!valida_) return;
    // The first is the standard form; the second is what a spreadsheet set to
    // Romanian reads as numbers.
    const QStringList filtre{
        QStringLiteral("Fișiere CSV (*.csv)"),
        QStringLiteral("CSV pentru Excel/LibreOffice în limba română (*.csv)")};
    salveaza(QStringLiteral("Exportă graficul CSV"), filtre, [&](QIODevice& d, int filtru) {
        // Only the second filter (index 1) gives the Romanian dialect; index 0 and any other give
        // RFC 4180.
        const auto dialect = filtru == 1 ? DialectCsv::romana : DialectCsv::rfc4180;
        d.write(QByteArray::fromStdString(
            grafic_csv(simulator_.oferta(), dialect, simulator_.produs())));
    });
}

void ActiuniOferta::exporta_xlsx() {
    if (!valida_) return;
    // The workbook is built once before the dialog, stamped with today's date as
    // day.month.four-digit year.
    const QByteArray xlsx = QByteArray::fromStdString(foaie_calcul_xlsx(
        simulator_.oferta(), simulator_.produs(),
        QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")).toStdString()));
    salveaza(QStringLiteral("Exportă pentru foaie de calcul"),
             {QStringLiteral("Registre Excel (*.xlsx)")},
             [&](QIODevice& d, int) { d.write(xlsx); });
}

void ActiuniOferta::copiaza_oferta() {
    if (!valida_) return;
    // Only text is placed on the clipboard, with the figures as `cifre_tab` writes them.
    QApplication::clipboard()->setText(qs(cifre_tab(simulator_.oferta(), simulator_.produs())));
}

}  // namespace olmera
