#include "ui/salvare.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

namespace olmera {

namespace {

// Qt says a file "is not writable" or "cannot be opened"; the user is better
// served by the system's own reason (a read-only disk, no permission, no such
// folder). Asks the system the question Qt asked, and keeps Qt's words only
// when the system sees no fault.
QString motiv(const QString& cale, const QString& mesaj_qt) {
    const QFileInfo info(cale);
    const QByteArray tinta = QFile::encodeName(info.exists() ? cale : info.absolutePath());
    int rezultat = 0;
    if (info.exists()) {
        rezultat = ::open(tinta.constData(), O_WRONLY | O_CLOEXEC);
        if (rezultat >= 0) ::close(rezultat);
    } else {
        rezultat = ::access(tinta.constData(), W_OK);
    }
    return rezultat < 0 ? QString::fromLocal8Bit(std::strerror(errno)) : mesaj_qt;
}

}  // namespace

std::optional<QString> salveaza_sigur(const QString& cale,
                                      const std::function<void(QIODevice&)>& scrie) {
    QSaveFile fisier(cale);
    if (!fisier.open(QIODevice::WriteOnly)) return motiv(cale, fisier.errorString());
    scrie(fisier);
    // A write that failed (a full disk) is remembered by the file: commit
    // then drops the temporary file and leaves the target alone.
    if (!fisier.commit()) return fisier.errorString();
    return std::nullopt;
}

std::optional<QString> salveaza_sigur(const QString& cale, const QByteArray& continut) {
    return salveaza_sigur(cale, [&](QIODevice& d) { d.write(continut); });
}

}  // namespace olmera
