// olmera: the simulator's window. The engine's start-up runs before the
// window is first shown, so it opens with the offer of the second cycle.
#include <QApplication>

#include "core/simulator.hpp"
#include "ui/form1.hpp"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setWindowIcon(olmera::icoana_olmera());
    olmera::Form1 fereastra;
    olmera::Simulator simulator(fereastra);
    simulator.Form_Load();
    fereastra.show();
    return QApplication::exec();
}
