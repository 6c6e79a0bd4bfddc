// The window's memory after many long pastes: pastes the longest text a box
// takes into the product value, over and over, and prints the resident memory
// before and after, and the peak. scripts/bench runs it.
// Usage: olmera_lipiri_bench [PASTES]   (default 1000)
#include <QApplication>
#include <QLineEdit>
#include <cstdio>
#include <cstdlib>

#include "memorie.hpp"
#include "ui/fereastra/aplicatie.hpp"

using olmera::bench::mb_rezidenti;
using olmera::bench::mb_varf;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int lipiri = argc > 1 ? std::atoi(argv[1]) : 1000;
    olmera::Aplicatie aplicatie;
    auto* tbvp = static_cast<QLineEdit*>(aplicatie.fereastra().widget(olmera::Control::tbvp));
    // Two texts in turn, so that every paste changes the box.
    const QString texte[] = {QString(tbvp->maxLength(), QLatin1Char('1')),
                             QString(tbvp->maxLength(), QLatin1Char('2'))};
    // One paste first: what any paste needs once (the layout of a long line) is not growth.
    tbvp->selectAll();
    tbvp->insert(texte[1]);
    QApplication::processEvents();
    const double inainte = mb_rezidenti();
    for (int i = 0; i < lipiri; ++i) {
        // Ctrl+A, then the paste.
        tbvp->selectAll();
        tbvp->insert(texte[i % 2]);
        QApplication::processEvents();
    }
    const double dupa = mb_rezidenti();
    std::printf(
        "pastes %d of %lld characters: resident %.1f MB before, %.1f MB after (%+.1f MB); "
        "peak %.1f MB\n",
        lipiri, static_cast<long long>(texte[0].size()), inainte, dupa, dupa - inainte, mb_varf());
    return 0;
}
