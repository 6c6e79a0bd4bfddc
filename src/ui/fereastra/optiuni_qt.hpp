// The toolkit's own command-line options (-platform, -style, -display ...),
// which every Qt program accepts: QApplication takes them out of the
// arguments itself, so the program's own parser must let them pass.
#pragma once

#include <QStringList>

namespace olmera {

// The arguments without Qt's options and their values; the program's name stays first.
QStringList fara_optiunile_qt(const QStringList& argumente);

}  // namespace olmera
