/*
 * Turns an errno code into the reason shown to the user. The common file errors get fixed Romanian
 * phrases; any other code gets the C library's message under the C locale.
 */
#include "ui/salvare/motiv_sistem.hpp"

#include <cerrno>
#include <clocale>
#include <cstring>

namespace olmera {

QString motiv_sistem(int cod) {
    switch (cod) {
        case EROFS:
            return QStringLiteral("sistemul de fișiere poate fi doar citit");
        case ENOSPC:
        // A full disk and an exhausted quota read the same to the user.
        case EDQUOT:
            return QStringLiteral("nu mai este spațiu pe disc");
        case EACCES:
            return QStringLiteral("permisiune refuzată");
        case ENOENT:
            return QStringLiteral("fișierul sau dosarul nu există");
        case EISDIR:
            return QStringLiteral("este un dosar");
        case ENOTDIR:
            return QStringLiteral("o parte a căii nu este un dosar");
        case ENAMETOOLONG:
            return QStringLiteral("numele fișierului este prea lung");
        case EPERM:
            return QStringLiteral("operație nepermisă");
        case EFBIG:
            return QStringLiteral("fișierul este prea mare");
        case ELOOP:
            return QStringLiteral("prea multe legături simbolice (o buclă de legături)");
        case EIO:
            return QStringLiteral("eroare de intrare/ieșire");
        default: {
            // The C library's English, as the README promises, whatever the
            // locale Qt set from the environment (German or Turkish would
            // otherwise come through).
            static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
            // The C locale is made once and kept for the whole process. If newlocale failed,
            // strerror answers in the current locale's wording instead.
            return QString::fromLocal8Bit(c != nullptr ? strerror_l(cod, c) : std::strerror(cod));
        }
    }
}

}  // namespace olmera
