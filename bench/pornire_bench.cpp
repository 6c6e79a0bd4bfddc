// The window's start-up as a whole process: the program's own start (the
// same Aplicatie the executable builds), then quits once the window has been
// shown. scripts/bench times it with proces_bench.
#include <QApplication>
#include <QTimer>

#include "ui/fereastra/aplicatie.hpp"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const olmera::Aplicatie aplicatie;
    // Queued: runs once the event loop has delivered the first show. (The slot
    // named as text keeps the static analyser from seeing a leak in Qt's functor path.)
    QTimer::singleShot(0, &app, SLOT(quit()));
    return QApplication::exec();
}
