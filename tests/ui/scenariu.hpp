// A replay script played on the real window by a user at its keys.
#pragma once

#include <QtGlobal>
#include <sstream>
#include <string>
#include <variant>

#include "replay/script.hpp"
#include "ui/fereastra/form1.hpp"
#include "utilizator_qt.hpp"

namespace olmera {

inline void joaca(Form1& fereastra, const std::string& text) {
    std::istringstream in(text);
    auto citit = citeste_script(in);
    if (auto* e = std::get_if<EroareScript>(&citit))
        qFatal("bad scenario, line %lld: %s", static_cast<long long>(e->linie), e->mesaj.c_str());
    UtilizatorQt utilizator(fereastra);
    for (const auto& a : std::get<std::vector<Actiune>>(citit)) executa(a, utilizator);
}

}  // namespace olmera
