#include "ui/fereastra/aplicatie.hpp"

#include <QApplication>
#include <clocale>
#include <csignal>

#include "ui/tiparire/dialog_salvare.hpp"

namespace olmera {

// Every C library the program uses that writes or reads a number for a file
// (the workbook's printf, any strtod) then uses the period, whatever the
// agent's language: a document's Romanian form is the program's own doing.
Aplicatie::NumereC::NumereC() {
    std::setlocale(LC_NUMERIC, "C");
}

Aplicatie::Aplicatie()
    : simulator_(fereastra_), actiuni_(fereastra_, simulator_, actiuni_fereastra_) {
    // A save past the user's file-size limit (ulimit -f) fails with "file too
    // large", which is reported, instead of killing the window.
    std::signal(SIGXFSZ, SIG_IGN);
    fara_starea_dialogurilor();
    // Wayland desktops match the window to its menu entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.olmera"));
    QApplication::setWindowIcon(icoana_olmera());
    simulator_.la_fiecare_oferta([this](const Oferta& o) { actiuni_.oferta_noua(o); });
    // The start-up runs before the window is first shown, so it opens with
    // the offer of the second cycle.
    simulator_.Form_Load();
    fereastra_.show();
}

}  // namespace olmera
