// The window's notices spoken to screen readers: an accessibility alert, with
// the notice's message as its text, when a notice frame appears or its
// message changes. The engine hides and shows the frames on every cycle, so
// they are looked at once the cycle is over, not at every show.
#pragma once

#include <QString>
#include <vector>

class QWidget;

namespace olmera {

class AvizeAccesibile {
  public:
    // A frame whose labels hold a notice.
    void urmareste(QWidget* cadru);
    // After a change has run its cycle: speaks what appeared or changed.
    void anunta();

  private:
    struct Aviz {
        QWidget* cadru;
        bool aratat = false;
        QString mesaj;
    };
    std::vector<Aviz> avize_;
};

}  // namespace olmera
