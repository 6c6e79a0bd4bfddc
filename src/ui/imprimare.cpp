/*
 * Builds the printable offer and sends it to a PDF or a print preview, or names its file.
 * document_oferta renders the sheet's HTML, dated dd.MM.yyyy, into a QTextDocument that the caller
 * owns. scrie_pdf and previzualizeaza both lay out A4 portrait pages, with 18 mm side and 15 mm
 * top and bottom margins, before printing that document.
 */
#include "ui/imprimare.hpp"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextDocument>

#include "core/oferta.hpp"
#include "core/produs.hpp"
#include "document/cifre.hpp"
#include "document/foaie.hpp"
#include "ui/texte_qt.hpp"

namespace olmera {

namespace {

void pe_a4(QPagedPaintDevice& d) {
    d.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                QMarginsF(18, 15, 18, 15), QPageLayout::Millimeter));
}

}  // namespace

std::unique_ptr<QTextDocument> document_oferta(const Oferta& o, const Produs& p,
                                               const QDate& data) {
    auto doc = std::make_unique<QTextDocument>();
    doc->setHtml(
        qs(foaie_oferta_html(o, p, data.toString(QStringLiteral("dd.MM.yyyy")).toStdString())));
    return doc;
}

void scrie_pdf(const QTextDocument& document, QIODevice& iesire) {
    QPdfWriter pdf(&iesire);
    pdf.setTitle(qs(titlu_foaie));
    pdf.setCreator(QStringLiteral("Simulator Olmera"));
    pe_a4(pdf);
    document.print(&pdf);
}

void previzualizeaza(const QTextDocument& document, QWidget* parinte) {
    QPrinter imprimanta(QPrinter::HighResolution);
    pe_a4(imprimanta);
    QPrintPreviewDialog previzualizare(&imprimanta, parinte);
    previzualizare.setWindowTitle(QStringLiteral("Oferta de credit – previzualizare"));
    // The preview asks for pages each time it redraws. The lambda holds the document by reference,
    // which stays valid because exec blocks until the dialog closes.
    QObject::connect(&previzualizare, &QPrintPreviewDialog::paintRequested, &previzualizare,
                     [&document](QPrinter* p) { document.print(p); });
    previzualizare.exec();
}

QString nume_fisier_oferta(const Oferta& o, const QDate& data, const QString& extensie) {
    // The ISO date lets file names sort by day.
    return QStringLiteral("Oferta_Olmera_%1_%2_RON.%3")
        .arg(data.toString(Qt::ISODate), qs(text_suma(o.intrari.val_produs)), extensie);
}

}  // namespace olmera
