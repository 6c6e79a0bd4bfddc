// Writing a file so that a failure never costs the user a file: the text goes
// to a temporary file beside the target, which replaces the target only once
// it is whole.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

class QIODevice;

namespace olmera {

// Writes what `scrie` puts into the device to `cale`. Empty on success; else
// the system's reason. On failure the old file is as it was and no temporary
// file is left behind.
std::optional<QString> salveaza_sigur(const QString& cale,
                                      const std::function<void(QIODevice&)>& scrie);

std::optional<QString> salveaza_sigur(const QString& cale, const QByteArray& continut);

}  // namespace olmera
