#include "ui/tiparire/imprimare.hpp"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <algorithm>
#include <cstddef>
#include <vector>

#include "core/oferta.hpp"
#include "core/produs.hpp"
#include "document/cifre.hpp"
#include "document/foaie.hpp"
#include "numeric/conversii.hpp"
#include "ui/fereastra/texte_qt.hpp"

namespace olmera {

namespace {

void pe_a4(QPagedPaintDevice& d) {
    d.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                QMarginsF(18, 15, 18, 15), QPageLayout::Millimeter));
}

const QString autor = QStringLiteral("Simulator Olmera");

QString xml(const QString& text) {
    return text.toHtmlEscaped();
}

// The PDF's metadata as XMP, which a PDF/A file must carry: the toolkit's own
// has no place for the author or the subject. dc:creator is the author,
// dc:description the subject.
QByteArray metadate_xmp(const QString& titlu, const QString& subiect) {
    return QStringLiteral(
               "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
               "<x:xmpmeta xmlns:x='adobe:ns:meta/'>\n"
               "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>\n"
               "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/'>\n"
               "<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>%1</rdf:li></rdf:Alt></dc:title>\n"
               "<dc:creator><rdf:Seq><rdf:li>%2</rdf:li></rdf:Seq></dc:creator>\n"
               "<dc:description><rdf:Alt><rdf:li xml:lang='x-default'>%3</rdf:li></rdf:Alt>"
               "</dc:description>\n"
               "</rdf:Description>\n"
               "<rdf:Description rdf:about='' xmlns:xmp='http://ns.adobe.com/xap/1.0/'>\n"
               "<xmp:CreatorTool>%2</xmp:CreatorTool>\n"
               "</rdf:Description>\n"
               "<rdf:Description rdf:about='' xmlns:pdf='http://ns.adobe.com/pdf/1.3/'>\n"
               "<pdf:Producer>Qt " QT_VERSION_STR
               "</pdf:Producer>\n"
               "</rdf:Description>\n"
               "<rdf:Description rdf:about='' xmlns:pdfaid='http://www.aiim.org/pdfa/ns/id/'>\n"
               "<pdfaid:part>1</pdfaid:part>\n<pdfaid:conformance>B</pdfaid:conformance>\n"
               "</rdf:Description>\n"
               "</rdf:RDF>\n</x:xmpmeta>\n<?xpacket end='w'?>")
        .arg(xml(titlu), xml(autor), xml(subiect))
        .toUtf8();
}

// Where a page ends inside a table the toolkit leaves the table open down to
// the page's foot. Per page: the foot of its last whole row there (0: the
// page ends no table), for the page to stop and close the table with a rule.
struct Capat {
    double y = 0;
    double stanga = 0;
    double dreapta = 0;
    double grosime = 1;
    QColor culoare;
};

std::vector<Capat> capete_tabele(const QTextDocument& doc, double inaltime, int pagini, int dpi) {
    std::vector<Capat> capete(static_cast<std::size_t>(pagini));
    QAbstractTextDocumentLayout* asezare = doc.documentLayout();
    // Lengths in the tables' formats are screen pixels, scaled to the device.
    const double scara = dpi / 96.0;
    for (QTextFrame* cadru : doc.rootFrame()->childFrames()) {
        auto* tabel = qobject_cast<QTextTable*>(cadru);
        if (tabel == nullptr) continue;
        const QRectF loc = asezare->frameBoundingRect(tabel);
        const QTextTableFormat format = tabel->format();
        const double sub_text = (format.cellPadding() + format.border()) * scara;
        for (int r = 0; r < tabel->rows(); ++r) {
            const QRectF rand =
                asezare->blockBoundingRect(tabel->cellAt(r, 0).firstCursorPosition().block());
            const int pagina = static_cast<int>(rand.top() / inaltime);
            const double pagina_jos = (pagina + 1) * inaltime;
            if (pagina >= pagini || loc.bottom() <= pagina_jos) continue;  // the table ends here
            Capat& c = capete[static_cast<std::size_t>(pagina)];
            c.y = std::max(c.y, rand.bottom() + sub_text);
            c.stanga = rand.left() - sub_text;
            c.dreapta =
                asezare
                    ->blockBoundingRect(
                        tabel->cellAt(r, tabel->columns() - 1).firstCursorPosition().block())
                    .right() +
                sub_text;
            c.grosime = std::max(1.0, format.border() * scara);
            c.culoare = format.borderBrush().color();
        }
    }
    return capete;
}

}  // namespace

std::unique_ptr<QTextDocument> document_oferta(const Oferta& o, const Produs& p,
                                               const QDate& data) {
    auto doc = std::make_unique<QTextDocument>();
    const QString zi = data.toString(QStringLiteral("dd.MM.yyyy"));
    doc->setHtml(qs(foaie_oferta_html(o, p, zi.toStdString())));
    // The page header says which offer a loose page belongs to.
    doc->setMetaInformation(
        QTextDocument::DocumentTitle,
        QStringLiteral("%1 · %2 · bunuri de %3 RON · %4 luni")
            .arg(qs(titlu_foaie), zi, qs(text_suma_hartie(o.intrari.val_produs)),
                 qs(text_general(o.intrari.durata))));
    return doc;
}

void tipareste_pagini(const QTextDocument& document, QPagedPaintDevice& dispozitiv) {
    std::unique_ptr<QTextDocument> doc(document.clone());
    // Laid out in the device's own units, so the fonts measure as printed.
    doc->documentLayout()->setPaintDevice(&dispozitiv);
    const QRectF pagina(QPointF(0, 0),
                        dispozitiv.pageLayout().paintRectPixels(dispozitiv.logicalDpiX()).size());
    // The header and the page numbers in the sheet's own face and size.
    QFont font = doc->defaultFont();
    const QTextCharFormat corp = doc->begin().charFormat();
    if (!corp.fontFamilies().toStringList().isEmpty())
        font.setFamilies(corp.fontFamilies().toStringList());
    font.setPointSizeF(corp.fontPointSize() > 0 ? corp.fontPointSize() : 9);
    // What the sheet leaves unstyled (a space between paragraphs) in that face
    // too, not the desktop's.
    doc->setDefaultFont(font);
    const QFontMetricsF masura(font, &dispozitiv);
    const double antet = masura.height() * 2;
    const double subsol = masura.height() * 2;
    const QSizeF loc(pagina.width(), pagina.height() - antet - subsol);
    doc->setPageSize(loc);
    const int pagini = doc->pageCount();
    const QString titlu = doc->metaInformation(QTextDocument::DocumentTitle);

    const auto capete = capete_tabele(*doc, loc.height(), pagini, dispozitiv.logicalDpiY());

    QPainter p(&dispozitiv);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    for (int i = 0; i < pagini; ++i) {
        if (i > 0) dispozitiv.newPage();
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QRectF(0, 0, pagina.width(), masura.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   titlu);
        p.setPen(QPen(Qt::gray, 0));
        p.drawLine(QPointF(0, masura.height() * 1.3),
                   QPointF(pagina.width(), masura.height() * 1.3));
        p.setPen(Qt::black);
        p.drawText(QRectF(0, pagina.height() - masura.height(), pagina.width(), masura.height()),
                   Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("Pagina %1 din %2").arg(i + 1).arg(pagini));

        p.save();
        p.translate(0, antet - i * loc.height());
        const Capat& capat = capete[static_cast<std::size_t>(i)];
        const double jos = capat.y > 0 ? capat.y : (i + 1) * loc.height();
        context.clip = QRectF(0, i * loc.height(), loc.width(), jos - i * loc.height());
        p.setClipRect(context.clip);
        doc->documentLayout()->draw(&p, context);
        p.setClipping(false);
        if (capat.y > 0) {
            p.setPen(QPen(capat.culoare, capat.grosime));
            p.drawLine(QPointF(capat.stanga, capat.y), QPointF(capat.dreapta, capat.y));
        }
        p.restore();
    }
}

void scrie_pdf(const QTextDocument& document, QIODevice& iesire) {
    QPdfWriter pdf(&iesire);
    // Archival PDF: the fonts embedded, readable as printed for as long as the offer is kept.
    pdf.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
    pdf.setTitle(qs(titlu_foaie));
    pdf.setCreator(autor);
    pdf.setDocumentXmpMetadata(
        metadate_xmp(qs(titlu_foaie), document.metaInformation(QTextDocument::DocumentTitle)));
    pe_a4(pdf);
    tipareste_pagini(document, pdf);
}

void previzualizeaza(const QTextDocument& document, QWidget* parinte) {
    QPrinter imprimanta(QPrinter::HighResolution);
    pe_a4(imprimanta);
    QPrintPreviewDialog previzualizare(&imprimanta, parinte);
    previzualizare.setWindowTitle(QStringLiteral("Oferta de credit – previzualizare"));
    QObject::connect(&previzualizare, &QPrintPreviewDialog::paintRequested, &previzualizare,
                     [&document](QPrinter* p) { tipareste_pagini(document, *p); });
    // Large enough to read a page at its full width: the toolkit opens it small.
    const QScreen* ecran = parinte ? parinte->screen() : QGuiApplication::primaryScreen();
    const QSize disponibil = ecran ? ecran->availableGeometry().size() : QSize(900, 700);
    previzualizare.resize(
        std::min(std::max(900, disponibil.width() * 2 / 3), disponibil.width()),
        std::min(std::max(700, disponibil.height() * 9 / 10), disponibil.height()));
    // Through the dialog's own action, so its toolbar shows the mode in force.
    if (auto* latime = previzualizare.findChild<QAction*>(QStringLiteral("fitWidthAction")))
        latime->trigger();
    else if (auto* pagini = previzualizare.findChild<QPrintPreviewWidget*>())
        pagini->fitToWidth();
    previzualizare.exec();
}

}  // namespace olmera
