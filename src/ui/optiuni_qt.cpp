/*
 * Gives back the argument list as it is, with nothing removed.
 */
#include "ui/optiuni_qt.hpp"

namespace olmera {

QStringList fara_optiunile_qt(const QStringList& argumente) {
    return argumente;
}

}  // namespace olmera
