// Every document and export of the README's example offer, made as the agent
// makes them in the window: the PDF, both CSV dialects, the workbook, the
// copied offer, the window's own texts and the system's reasons for a failed
// save, written into DIR; and the workbook once more, made outside the window.
// The process's locale comes from the environment, as Qt sets it; run under
// several locales, the folders must hold the same outputs (iesiri_locale.sh).
// Usage: locale_outputs DIR
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <string>

#include "document/xlsx.hpp"
#include "ui/fereastra/aplicatie.hpp"
#include "ui/salvare/motiv_sistem.hpp"
#include "utilizator_qt.hpp"
#include "window/controale.hpp"

namespace olmera {
namespace {

bool scrie(const QString& cale, const QByteArray& octeti) {
    QFile f(cale);
    return f.open(QIODevice::WriteOnly) && f.write(octeti) == octeti.size();
}

int iesiri(const QDir& dosar) {
    Aplicatie aplicatie;
    Form1& fereastra = aplicatie.fereastra();
    ActiuniOferta& actiuni = aplicatie.actiuni();
    QString fisier;
    int filtru = 0;
    QStringList erori;
    actiuni.la_alegere_fisier([&](const QString&, const QString&, const QStringList&) {
        return FisierAles{fisier, filtru};
    });
    actiuni.la_eroare([&](const QString&, const QString& text) { erori << text; });
    fereastra.la_mesaj([&](const QString&, const QString& text) { erori << text; });

    UtilizatorQt utilizator(fereastra);
    utilizator.tasteaza(Control::vn, "3000");
    utilizator.scrie(Control::tbdurcred, "12");
    utilizator.alege(Control::cbasig, 1);
    utilizator.tasteaza(Control::tbvp, "1000");

    // The menu's own actions, as a click on the item triggers them.
    const struct {
        QAction* actiune;
        int filtru;
        const char* nume;
    } exporturi[] = {{actiuni.actiune_pdf(), 0, "oferta.pdf"},
                     {actiuni.actiune_csv(), 0, "grafic.csv"},
                     {actiuni.actiune_csv(), 1, "grafic_ro.csv"},
                     {actiuni.actiune_xlsx(), 0, "oferta.xlsx"}};
    for (const auto& e : exporturi) {
        fisier = dosar.filePath(QString::fromLatin1(e.nume));
        filtru = e.filtru;
        e.actiune->trigger();
        if (!QFile::exists(fisier)) erori << QStringLiteral("not written: ") + fisier;
    }
    actiuni.actiune_copiere()->trigger();
    QByteArray fereastra_text;
    for (const auto& d : controale)
        fereastra_text += QByteArray(d.nume.data(), static_cast<qsizetype>(d.nume.size())) + '\t' +
                          QByteArray::fromStdString(fereastra.text(d.id)) + '\n';
    // The system's reasons for a failed save the window has no words of its own for.
    QByteArray motive;
    for (const int cod : {EXDEV, ETXTBSY, EMFILE, ENXIO})
        motive += motiv_sistem(cod).toUtf8() + '\n';
    // The workbook's function also keeps to itself for callers that never
    // start the window, under the environment's locale whole.
    std::setlocale(LC_ALL, "");
    const std::string xlsx = foaie_calcul_xlsx(aplicatie.simulator().oferta(),
                                               aplicatie.simulator().produs(), "13.12.2026");
    if (!scrie(dosar.filePath(QStringLiteral("copiat.txt")),
               QApplication::clipboard()->text().toUtf8()) ||
        !scrie(dosar.filePath(QStringLiteral("fereastra.txt")), fereastra_text) ||
        !scrie(dosar.filePath(QStringLiteral("motive.txt")), motive) ||
        !scrie(dosar.filePath(QStringLiteral("foaie_fara_fereastra.xlsx")),
               QByteArray::fromStdString(xlsx)))
        erori << QStringLiteral("cannot write into ") + dosar.path();

    for (const QString& e : erori) std::fprintf(stderr, "locale_outputs: %s\n", qPrintable(e));
    return erori.isEmpty() ? 0 : 1;
}

}  // namespace
}  // namespace olmera

int main(int argc, char** argv) {
    // Sets the C library's locale from the environment, as the window's does.
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: locale_outputs DIR\n");
        return 2;
    }
    return olmera::iesiri(QDir(QString::fromLocal8Bit(argv[1])));
}
