// The window's memory after many long pastes: pastes the longest text a box
// takes into the product value, over and over, and prints the resident memory
// before and after, and the peak. scripts/bench runs it.
// Usage: olmera_lipiri_bench [PASTES]   (default 1000)
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QLineEdit>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "ui/fereastra/aplicatie.hpp"

namespace {

double mb_rezidenti() {
    long pagini_totale = 0;
    long pagini_rezidente = 0;
    std::ifstream("/proc/self/statm") >> pagini_totale >> pagini_rezidente;
    return static_cast<double>(pagini_rezidente) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}

double mb_varf() {
    rusage folosit{};
    getrusage(RUSAGE_SELF, &folosit);
    return static_cast<double>(folosit.ru_maxrss) / 1024.0;
}

}  // namespace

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
