// The toolkit's own words in Romanian: the file, print and preview dialogs,
// the message boxes' buttons, the boxes' edit menu. Debian's Qt has no
// Romanian translation of its own, so the program carries one
// (src/ui/traduceri/olmera_ro.ts, compiled into the executable).
#pragma once

#include <QTranslator>

namespace olmera {

// Installed for as long as it lives; made before any window, so the windows
// are built with its words.
class TraducereQt {
  public:
    TraducereQt();
    ~TraducereQt();
    TraducereQt(const TraducereQt&) = delete;
    TraducereQt& operator=(const TraducereQt&) = delete;
    bool incarcata() const { return incarcata_; }

  private:
    QTranslator traducator_;
    bool incarcata_ = false;
};

}  // namespace olmera
