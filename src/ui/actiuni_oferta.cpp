#include "ui/actiuni_oferta.hpp"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTextDocument>
#include <utility>

#include "core/simulator.hpp"
#include "ui/actiuni.hpp"
#include "document/cifre.hpp"
#include "document/grafic_text.hpp"
#include "ui/fereastra_grafic.hpp"
#include "ui/form1.hpp"
#include "ui/imprimare.hpp"
#include "ui/salvare.hpp"

namespace olmera {

ActiuniOferta::ActiuniOferta(Form1& fereastra, const Simulator& simulator,
                             ActiuniFereastra& actiuni)
    : QObject(&fereastra),
      fereastra_(fereastra),
      simulator_(simulator),
      actiuni_(actiuni),
      fereastra_grafic_(new FereastraGrafic(simulator, &fereastra)),
      meniu_(new QMenu(&fereastra)) {
    grafic_ = actiune(Comanda::grafic, &ActiuniOferta::arata_grafic);
    meniu_->addSeparator();
    tiparire_ = actiune(Comanda::previzualizare, &ActiuniOferta::tipareste);
    pdf_ = actiune(Comanda::salveaza_pdf, &ActiuniOferta::salveaza_pdf);
    copiere_ = actiune(Comanda::copiaza_oferta, &ActiuniOferta::copiaza_oferta);
    csv_ = actiune(Comanda::exporta_csv, &ActiuniOferta::exporta_csv);
    // The window's own keys close the menu.
    meniu_->addSeparator();
    meniu_->addAction(actiuni_.actiune(Comanda::ajutor));
    meniu_->addAction(actiuni_.actiune(Comanda::inchide));
    // The reason an item is disabled shows where the pointer rests on it.
    meniu_->setToolTipsVisible(true);

    // Right click on the background or a frame; the boxes keep their own
    // edit menu, and the labels pass the click on to the window.
    fereastra_.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&fereastra_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& unde) { meniu_->popup(fereastra_.mapToGlobal(unde)); });

    alege_fisier_ = [this](const QString& titlu, const QString& propus, const QString& filtru) {
        // The toolkit's dialog asks before it replaces a file.
        return QFileDialog::getSaveFileName(&fereastra_, titlu, propus, filtru);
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
    if (!valida_) return;
    const auto doc =
        document_oferta(simulator_.oferta(), simulator_.produs(), QDate::currentDate());
    previzualizeaza_(*doc);
}

QString ActiuniOferta::alege(const QString& titlu, const QString& extensie, const QString& filtru) {
    QString dosar = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (dosar.isEmpty()) dosar = QDir::homePath();
    const QString propus = QDir(dosar).filePath(
        nume_fisier_oferta(simulator_.oferta(), QDate::currentDate(), extensie));
    return alege_fisier_(titlu, propus, filtru);
}

void ActiuniOferta::salveaza(const QString& titlu, const QString& extensie, const QString& filtru,
                             const std::function<void(QIODevice&)>& scrie) {
    if (!valida_) return;
    const QString cale = alege(titlu, extensie, filtru);
    if (cale.isEmpty()) return;
    if (const auto eroare = salveaza_sigur(cale, scrie))
        arata_eroare_(titlu, QStringLiteral("Fișierul „%1” nu a putut fi scris: %2")
                                 .arg(QDir::toNativeSeparators(cale), *eroare));
}

void ActiuniOferta::salveaza_pdf() {
    if (!valida_) return;
    const auto doc =
        document_oferta(simulator_.oferta(), simulator_.produs(), QDate::currentDate());
    salveaza(QStringLiteral("Salvează oferta ca PDF"), QStringLiteral("pdf"),
             QStringLiteral("Documente PDF (*.pdf)"), [&](QIODevice& d) { scrie_pdf(*doc, d); });
}

void ActiuniOferta::exporta_csv() {
    if (!valida_) return;
    const QByteArray csv = QByteArray::fromStdString(grafic_csv(simulator_.oferta()));
    salveaza(QStringLiteral("Exportă graficul CSV"), QStringLiteral("csv"),
             QStringLiteral("Fișiere CSV (*.csv)"), [&](QIODevice& d) { d.write(csv); });
}

void ActiuniOferta::copiaza_oferta() {
    if (!valida_) return;
    QApplication::clipboard()->setText(qs(cifre_tab(simulator_.oferta(), simulator_.produs())));
}

}  // namespace olmera
