#include "ui/aplicatie.hpp"

#include <QApplication>

namespace olmera {

Aplicatie::Aplicatie() : simulator_(fereastra_) {
    QApplication::setWindowIcon(icoana_olmera());
    // The start-up runs before the window is first shown, so it opens with
    // the offer of the second cycle.
    simulator_.Form_Load();
    fereastra_.show();
}

}  // namespace olmera
