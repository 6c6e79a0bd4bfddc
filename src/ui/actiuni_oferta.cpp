/*
 * Gives the main window its right-click menu for the offer and carries out its commands: chart,
 * print preview, PDF, copy and CSV export. Each action comes from ActiuniFereastra's table, is
 * connected to a member here and added to the menu in call order. oferta_noua must be called for
 * each new offer; it caches validity and its reason, enabling or disabling the four document
 * actions. Saving passes through hooks set in the constructor for the file chooser, error box and
 * preview. It then follows one path: choose a file, fix its extension, write it, remember the
 * folder, show a notice.
 */
#include "ui/actiuni_oferta.hpp"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QTextDocument>
#include <utility>

#include "core/simulator.hpp"
#include "document/cifre.hpp"
#include "document/grafic_text.hpp"
#include "ui/actiuni.hpp"
#include "ui/fereastra_grafic.hpp"
#include "ui/font_real.hpp"
#include "ui/form1.hpp"
#include "ui/imprimare.hpp"
#include "ui/salvare.hpp"

namespace olmera {

// The QObject parent is the window, so this object is destroyed with it; the menu is parented to
// the window as well.
ActiuniOferta::ActiuniOferta(Form1& fereastra, const Simulator& simulator,
                             ActiuniFereastra& actiuni)
    : QObject(&fereastra),
      fereastra_(fereastra),
      simulator_(simulator),
      actiuni_(actiuni),
      fereastra_grafic_(new FereastraGrafic(simulator, &fereastra)),
      meniu_(new QMenu(&fereastra)) {
    // Menu order follows these calls: chart, a separator, then preview, PDF, copy and CSV.
    grafic_ = actiune(Comanda::grafic, &ActiuniOferta::arata_grafic);
    meniu_->addSeparator();
    tiparire_ = actiune(Comanda::previzualizare, &ActiuniOferta::tipareste);
    pdf_ = actiune(Comanda::salveaza_pdf, &ActiuniOferta::salveaza_pdf);
    copiere_ = actiune(Comanda::copiaza_oferta, &ActiuniOferta::copiaza_oferta);
    csv_ = actiune(Comanda::exporta_csv, &ActiuniOferta::exporta_csv);
    // The window's own keys close the menu.
    meniu_->addSeparator();
    // ActiuniFereastra returns the actions already installed on the window, so the menu items are
    // the same actions that the keys trigger.
    meniu_->addAction(actiuni_.actiune(Comanda::ajutor));
    meniu_->addAction(actiuni_.actiune(Comanda::inchide));
    // The reason an item is disabled shows where the pointer rests on it.
    meniu_->setToolTipsVisible(true);

    // Right click on the background or a frame; the boxes keep their own
    // edit menu, and the labels pass the click on to the window.
    fereastra_.setContextMenuPolicy(Qt::CustomContextMenu);
    // The click position comes in window coordinates and is mapped to global ones for the popup.
    connect(&fereastra_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& unde) { meniu_->popup(fereastra_.mapToGlobal(unde)); });

    // The chooser, error and preview go through these members, so the rest of the class never
    // opens a dialog itself.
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

QAction* ActiuniOferta::actiune(Comanda c, void (ActiuniOferta::*f)()) {
    QAction* a = actiuni_.actiune(c);  // text and key from the table of shortcuts
    connect(a, &QAction::triggered, this, f);
    meniu_->addAction(a);
    return a;
}

void ActiuniOferta::oferta_noua(const Oferta& o) {
    const bool valida = !o.date_invalide;
    const QString motiv = valida ? QString() : qs("Oferta nu este valabilă: " + motiv_invalid(o));
    // The cycle runs on every keystroke: the actions change only with the offer's validity.
    if (valida != valida_ || motiv != motiv_) {
        valida_ = valida;
        motiv_ = motiv;
        for (QAction* a : {tiparire_, pdf_, copiere_, csv_}) {
            a->setEnabled(valida);
            a->setStatusTip(motiv);
            // An enabled action's tool tip is its own text; a disabled one shows the reason it is
            // disabled.
            a->setToolTip(valida ? a->text() : motiv);
        }
    }
    fereastra_grafic_->oferta_noua();
}

void ActiuniOferta::arata_grafic() {
    fereastra_grafic_->show();
    fereastra_grafic_->raise();
    fereastra_grafic_->activateWindow();
}

void ActiuniOferta::tipareste() {
    // Repeats the enabled check for calls that do not come through the action.
    if (!valida_) return;
    const auto doc =
        document_oferta(simulator_.oferta(), simulator_.produs(), QDate::currentDate());
    previzualizeaza_(*doc);
}

// The proposed path joins the start folder (the last one used, or else a Documents folder under
// home) with a name built from the offer, the current time and the first filter's extension. The
// chosen path then gains the chosen filter's extension if its name has none, so "oferta" with
// either CSV filter becomes "oferta.csv". A cancelled dialog's empty path stays empty.
FisierAles ActiuniOferta::alege(const QString& titlu, const QStringList& filtre) {
    const QString propus =
        QDir(dosar_de_pornire(ultimul_dosar()))
            .filePath(nume_propus(simulator_.oferta(), QDateTime::currentDateTime(),
                                  extensie_filtru(filtre.value(0))));
    FisierAles ales = alege_fisier_(titlu, propus, filtre);
    ales.cale = cu_extensie(ales.cale, extensie_filtru(filtre.value(ales.filtru)));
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
    // An empty path means the user cancelled; nothing is written.
    if (ales.cale.isEmpty()) return;
    // A result that tests true carries the error text for the message box; the folder is then not
    // remembered.
    if (const auto eroare =
            salveaza_sigur(ales.cale, [&](QIODevice& d) { scrie(d, ales.filtru); })) {
        arata_eroare_(titlu, QStringLiteral("Fișierul „%1” nu a putut fi scris: %2.")
                                 .arg(QDir::toNativeSeparators(ales.cale), *eroare));
        return;
    }
    tine_minte_dosarul(QFileInfo(ales.cale).absolutePath());
    // The notice appears on the window the command came from, or on the main window when none was
    // active.
    anunta_salvarea(de_unde != nullptr ? de_unde : &fereastra_, ales.cale);
}

// Wraps a single filter, so the filter index is always 0 and is not passed on.
void ActiuniOferta::salveaza(const QString& titlu, const QString& /*extensie*/,
                             const QString& filtru, const std::function<void(QIODevice&)>& scrie) {
    salveaza(titlu, QStringList{filtru}, [&](QIODevice& d, int) { scrie(d); });
}

void ActiuniOferta::salveaza_pdf() {
    if (!valida_) return;
    // Checked before the document is built or a file is chosen, so a missing font never leaves a
    // dialog half done.
    if (!font_real_pentru_foaie()) {
        arata_eroare_(QStringLiteral("Salvează oferta ca PDF"),
                      QStringLiteral("Oferta nu poate fi salvată ca PDF: nu este instalat niciun "
                                     "font cu care să fie scrisă (pachetul fonts-liberation)."));
        return;
    }
    // Built before the dialog; the writer lambda captures it by reference, and it lives until
    // salveaza returns.
    const auto doc =
        document_oferta(simulator_.oferta(), simulator_.produs(), QDate::currentDate());
    salveaza(QStringLiteral("Salvează oferta ca PDF"), QStringLiteral("pdf"),
             QStringLiteral("Documente PDF (*.pdf)"), [&](QIODevice& d) { scrie_pdf(*doc, d); });
}

void ActiuniOferta::exporta_csv() {
    if (!valida_) return;
    // The first is the standard form; the second is what a spreadsheet set to
    // Romanian reads as numbers.
    const QStringList filtre{
        QStringLiteral("Fișiere CSV (*.csv)"),
        QStringLiteral("CSV pentru Excel/LibreOffice în limba română (*.csv)")};
    salveaza(QStringLiteral("Exportă graficul CSV"), filtre, [&](QIODevice& d, int filtru) {
        // Filter index 1 selects the Romanian dialect and any other index selects RFC 4180. A
        // cancelled dialog never calls this writer.
        const auto dialect = filtru == 1 ? DialectCsv::romana : DialectCsv::rfc4180;
        d.write(QByteArray::fromStdString(grafic_csv(simulator_.oferta(), dialect)));
    });
}

void ActiuniOferta::copiaza_oferta() {
    if (!valida_) return;
    QApplication::clipboard()->setText(qs(cifre_tab(simulator_.oferta(), simulator_.produs())));
}

}  // namespace olmera
