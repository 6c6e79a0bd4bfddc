#include "ui/fereastra/traducere.hpp"

#include <QCoreApplication>

// The translation lives in a static library: its resource is registered by
// hand, outside any namespace.
static void inregistreaza_traducerea() {
    Q_INIT_RESOURCE(traduceri);
}

namespace olmera {

TraducereQt::TraducereQt() {
    inregistreaza_traducerea();
    incarcata_ = traducator_.load(QStringLiteral(":/traduceri/olmera_ro.qm")) &&
                 QCoreApplication::installTranslator(&traducator_);
}

TraducereQt::~TraducereQt() {
    QCoreApplication::removeTranslator(&traducator_);
}

}  // namespace olmera
