// Writing a file so that a failure never costs the user a file: the text goes
// to a temporary file beside the target, which takes the target's place only
// once it is whole, with the target's mode, owner and group.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <functional>
#include <optional>

class QIODevice;

namespace olmera {

// Writes what `scrie` puts into the device to `cale`. Empty on success; else
// the reason, in Romanian. On failure the old file is as it was and no
// temporary file is left behind.
//
// A symbolic link stays a link: the file it names is replaced. A device (a
// character special file, such as a printer port) is written in place, as
// the user asked; a folder, a FIFO, a socket, a block device or a loop of
// links is refused, never replaced by a regular file. A file whose write
// permission is off is refused for a user who is not root.
std::optional<QString> salveaza_sigur(const QString& cale,
                                      const std::function<void(QIODevice&)>& scrie);

std::optional<QString> salveaza_sigur(const QString& cale, const QByteArray& continut);

// The name of a temporary file: a dot, to stay out of listings, the
// program's name, 12 random letters or digits and ".tmp"
// (".olmera-salvare-k3v9q0x2m7ab.tmp"). Only files of that form, the user's
// own and held by no save, are ever removed as a killed save's leftovers.
inline constexpr char prefix_temporar[] = ".olmera-salvare-";
inline constexpr std::size_t litere_aleatoare = 12;
inline constexpr char sufix_temporar[] = ".tmp";

}  // namespace olmera
