// The program as it starts: the window, the simulator behind it, and the
// first show. The executable and the start-up benchmark both start it so.
#pragma once

#include "core/simulator.hpp"
#include "ui/actiuni.hpp"
#include "ui/form1.hpp"

namespace olmera {

class Aplicatie {
  public:
    // Needs the QApplication first. Runs the start-up, then shows the window.
    Aplicatie();

    Form1& fereastra() { return fereastra_; }
    Simulator& simulator() { return simulator_; }
    ActiuniFereastra& actiuni() { return actiuni_; }

  private:
    Form1 fereastra_;
    Simulator simulator_;
    ActiuniFereastra actiuni_{&fereastra_};
};

}  // namespace olmera
