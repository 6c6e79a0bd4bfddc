// The program as it starts: the window, the simulator behind it, what the
// agent does with the offer, and the first show. The executable, the
// start-up benchmark and the tests all start it so.
#pragma once

#include "core/simulator.hpp"
#include "ui/fereastra/actiuni.hpp"
#include "ui/fereastra/actiuni_oferta.hpp"
#include "ui/fereastra/form1.hpp"
#include "ui/fereastra/traducere.hpp"

namespace olmera {

class Aplicatie {
  public:
    // Needs the QApplication first. Runs the start-up, then shows the window.
    Aplicatie();

    Form1& fereastra() { return fereastra_; }
    Simulator& simulator() { return simulator_; }
    // The window's own keys (help, close), from the table of shortcuts.
    ActiuniFereastra& actiuni_fereastra() { return actiuni_fereastra_; }
    // What the agent does with the offer: schedule, print, save, copy.
    ActiuniOferta& actiuni() { return actiuni_; }

  private:
    // First: QApplication has set the C library's locale from the
    // environment; its numbers go back to the C rules before anything is
    // built. Qt's own number texts (QLocale) do not follow the C locale.
    struct NumereC {
        NumereC();
    } numere_c_;
    TraducereQt traducere_;  // the windows are built with its words
    Form1 fereastra_;
    Simulator simulator_;
    ActiuniFereastra actiuni_fereastra_{&fereastra_};
    ActiuniOferta actiuni_;
};

}  // namespace olmera
