// The engine's texts are UTF-8; Qt's are QStrings.
#pragma once

#include <QString>
#include <QVariant>
#include <cstddef>
#include <span>
#include <string_view>

namespace olmera {

inline QString qs(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// A table model's column heading from its list of columns; nothing else.
inline QVariant titlu_coloana(std::span<const std::string_view> coloane, int sectiune,
                              Qt::Orientation orientare, int rol) {
    if (orientare != Qt::Horizontal || rol != Qt::DisplayRole || sectiune < 0 ||
        sectiune >= static_cast<int>(coloane.size()))
        return {};
    return qs(coloane[static_cast<std::size_t>(sectiune)]);
}

}  // namespace olmera
