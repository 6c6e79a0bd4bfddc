// Writing a file so that a failure never costs the user a file: the text goes
// to a temporary file beside the target, which takes the target's place only
// once it is whole, with the target's mode, owner and group.
#pragma once

#include <QByteArray>
#include <QString>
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

// The prefix of the temporary files: a dot, to stay out of listings, and a
// short name, so that it fits in a folder wherever the target's name fits.
inline constexpr char prefix_temporar[] = ".olm";

}  // namespace olmera
