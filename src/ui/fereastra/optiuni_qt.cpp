#include "ui/fereastra/optiuni_qt.hpp"

#include <QLatin1StringView>
#include <algorithm>
#include <array>

namespace olmera {

namespace {

// As QApplication of this Qt takes them, with one dash or two: QGuiApplication,
// QApplication and the X11 platform, which reads its own only when it runs.
// The value follows as the next argument.
constexpr std::array cu_valoare{"platform",
                                "platformpluginpath",
                                "platformtheme",
                                "plugin",
                                "qwindowgeometry",
                                "qwindowicon",
                                "qwindowtitle",
                                "session",
                                "style",
                                "stylesheet",
                                "qmljsdebugger",
                                "display",
                                "geometry",
                                "title",
                                "icon",
                                "name",
                                "visual"};
// These also take their value after '='.
constexpr std::array cu_egal{"style", "stylesheet", "qmljsdebugger"};
constexpr std::array comutatoare{"reverse", "widgetcount", "testability",
                                 "nograb",  "dograb",      "qdebug"};

template <std::size_t N>
bool printre(const std::array<const char*, N>& nume, QStringView cuvant) {
    return std::any_of(nume.begin(), nume.end(),
                       [&](const char* n) { return cuvant == QLatin1StringView(n); });
}

}  // namespace

QStringList fara_optiunile_qt(const QStringList& argumente) {
    QStringList raman;
    for (qsizetype i = 0; i < argumente.size(); ++i) {
        const QString& a = argumente[i];
        if (i == 0 || !a.startsWith(QLatin1Char('-'))) {
            raman << a;
            continue;
        }
        const QStringView cuvant =
            QStringView(a).mid(a.startsWith(QLatin1StringView("--")) ? 2 : 1);
        const qsizetype egal = cuvant.indexOf(QLatin1Char('='));
        if (egal > 0 && printre(cu_egal, cuvant.left(egal))) continue;
        if (printre(comutatoare, cuvant)) continue;
        // Without its value the option is not Qt's: the parser refuses it.
        if (printre(cu_valoare, cuvant) && i + 1 < argumente.size()) {
            ++i;
            continue;
        }
        raman << a;
    }
    return raman;
}

}  // namespace olmera
