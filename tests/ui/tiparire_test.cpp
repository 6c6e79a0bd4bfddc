// The printed sheet as the customer gets it: read back from the PDF with
// poppler's tools (pdfinfo, pdftotext, pdffonts), and the print preview as
// the agent first sees it.
#include <QApplication>
#include <QBuffer>
#include <QDate>
#include <QFile>
#include <QImage>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include "core/calcul.hpp"
#include "document/foaie.hpp"
#include "ui/fereastra/texte_qt.hpp"
#include "ui/tiparire/imprimare.hpp"

namespace olmera {

namespace {

// The README's applicant over `luni` months, the sheet written as a PDF.
QString pdf_oferta(const QTemporaryDir& dir, double luni) {
    Intrari in;
    in.venit = 3000;
    in.val_produs = 1000;
    in.durata = luni;
    in.optiune_asigurare = 1;
    const auto o = calculeaza_oferta(in);
    const auto doc = document_oferta(o, produs_olmera, QDate(2026, 12, 12));
    const QString cale = dir.filePath(QStringLiteral("oferta.pdf"));
    QFile f(cale);
    if (!f.open(QIODevice::WriteOnly)) return {};
    scrie_pdf(*doc, f);
    return cale;
}

QString iesire(const QString& program, const QStringList& argumente) {
    QProcess p;
    p.start(program, argumente);
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString camp(const QString& info, const QString& nume) {
    const auto m = QRegularExpression(QStringLiteral("^%1:\\s*(.*)$").arg(nume),
                                      QRegularExpression::MultilineOption)
                       .match(info);
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

}  // namespace

class TiparireTest : public QObject {
    Q_OBJECT

  private slots:
    void pdf_metadata();
    void page_headers();
    void one_font_family();
    void table_closed_on_each_page();
    void preview_size();
};

// Two pages for 60 months, archival PDF/A-1b, its title, author and subject.
void TiparireTest::pdf_metadata() {
    QTemporaryDir dir;
    const QString pdf = pdf_oferta(dir, 60);
    const QString info = iesire(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY2(!info.isEmpty(), "pdfinfo read nothing");
    QCOMPARE(camp(info, QStringLiteral("Pages")), QStringLiteral("2"));
    QCOMPARE(camp(info, QStringLiteral("Title")), qs(titlu_foaie));
    QCOMPARE(camp(info, QStringLiteral("Creator")), QStringLiteral("Simulator Olmera"));
    QCOMPARE(camp(info, QStringLiteral("PDF version")), QStringLiteral("1.4"));
    QVERIFY(camp(info, QStringLiteral("Page size")).endsWith(QStringLiteral("(A4)")));
    // The XMP metadata: PDF/A-1b, the author and the subject.
    const QString xmp = iesire(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), pdf});
    for (const QString& parte :
         {QStringLiteral("<pdfaid:part>1</pdfaid:part>"),
          QStringLiteral("<pdfaid:conformance>B</pdfaid:conformance>"),
          QStringLiteral("<dc:creator><rdf:Seq><rdf:li>Simulator Olmera</rdf:li>"),
          QStringLiteral("bunuri de 1.000,00 RON · 60 luni")})
        QVERIFY2(xmp.contains(parte), qPrintable(parte + QStringLiteral(" not in:\n") + xmp));
}

// Each page opens with the offer's line and closes with its number of the two.
void TiparireTest::page_headers() {
    QTemporaryDir dir;
    const QString pdf = pdf_oferta(dir, 60);
    const QString antet =
        qs(titlu_foaie) + QStringLiteral(" · 12.12.2026 · bunuri de 1.000,00 RON · 60 luni");
    for (int pagina : {1, 2}) {
        const QString n = QString::number(pagina);
        const QString text = iesire(QStringLiteral("pdftotext"),
                                    {QStringLiteral("-layout"), QStringLiteral("-f"), n,
                                     QStringLiteral("-l"), n, pdf, QStringLiteral("-")});
        QStringList linii;
        for (const QString& l : text.split(QLatin1Char('\n')))
            if (!l.trimmed().isEmpty()) linii << l.trimmed();
        QVERIFY2(linii.size() > 2, qPrintable(text));
        QCOMPARE(linii.first(), antet);
        QCOMPARE(linii.last(), QStringLiteral("Pagina %1 din 2").arg(pagina));
    }
}

// Headers, figures and page numbers in the sheet's one face (its regular and bold).
void TiparireTest::one_font_family() {
    QTemporaryDir dir;
    const QString fonturi = iesire(QStringLiteral("pdffonts"), {pdf_oferta(dir, 60)});
    const QStringList linii = fonturi.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    QVERIFY2(!linii.isEmpty(), qPrintable(fonturi));
    for (const QString& l : linii) {
        QVERIFY2(l.contains(QStringLiteral("LiberationSans")), qPrintable(fonturi));
        QVERIFY2(l.contains(QStringLiteral(" yes ")), qPrintable(fonturi));  // embedded
    }
}

// A schedule cut by the page ends with a rule under its last row there: no
// column line runs on below it towards the page's foot.
void TiparireTest::table_closed_on_each_page() {
    QTemporaryDir dir;
    const QString pdf = pdf_oferta(dir, 60);
    const QString png = dir.filePath(QStringLiteral("pagina"));
    QVERIFY(QProcess::execute(QStringLiteral("pdftoppm"),
                              {QStringLiteral("-png"), QStringLiteral("-gray"),
                               QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-f"),
                               QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                               QStringLiteral("-singlefile"), pdf, png}) == 0);
    const QImage pagina(png + QStringLiteral(".png"));
    QVERIFY(!pagina.isNull());
    const auto inchis = [&](int x, int y) { return qGray(pagina.pixel(x, y)) < 200; };
    // The lowest row of ink that runs across most of the page: the table's last rule.
    int rigla = -1;
    for (int y = pagina.height() * 3 / 4; y < pagina.height(); ++y) {
        int negre = 0;
        for (int x = 0; x < pagina.width(); ++x) negre += inchis(x, y) ? 1 : 0;
        if (negre > pagina.width() * 6 / 10) rigla = y;
    }
    QVERIFY2(rigla > 0, "no rule across the page's lower part");
    // Below it, down to the page number, no column line: no dark pixel lies
    // a few rows under the rule where the rule itself is dark.
    for (int x = 0; x < pagina.width(); ++x) {
        if (!inchis(x, rigla)) continue;
        for (int y = rigla + 3; y < rigla + 10 && y < pagina.height(); ++y)
            QVERIFY2(
                !inchis(x, y),
                qPrintable(
                    QStringLiteral("ink at %1,%2 under the rule at %3").arg(x).arg(y).arg(rigla)));
    }
}

// The preview opens at a size a page can be read at, fitted to its width.
void TiparireTest::preview_size() {
    Intrari in;
    in.venit = 3000;
    in.val_produs = 1000;
    in.durata = 12;
    const auto doc = document_oferta(calculeaza_oferta(in), produs_olmera, QDate(2026, 12, 12));
    QSize marime;
    QPrintPreviewWidget::ZoomMode zoom = QPrintPreviewWidget::CustomZoom;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (d == nullptr) return;
        marime = d->size();
        if (auto* w = d->findChild<QPrintPreviewWidget*>()) zoom = w->zoomMode();
        d->reject();
    });
    previzualizeaza(*doc, nullptr);
    const QSize ecran = QGuiApplication::primaryScreen()->availableGeometry().size();
    QVERIFY2(marime.width() >= std::min(900, ecran.width()) &&
                 marime.height() >= std::min(700, ecran.height()),
             qPrintable(QStringLiteral("%1x%2").arg(marime.width()).arg(marime.height())));
    QVERIFY(marime.width() <= ecran.width() && marime.height() <= ecran.height());
    QCOMPARE(zoom, QPrintPreviewWidget::FitToWidth);
}

}  // namespace olmera

QTEST_MAIN(olmera::TiparireTest)
#include "tiparire_test.moc"
