// The program's keyboard shortcuts, in one table: the windows install their
// actions from it and the help window lists it, so the two never disagree.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace olmera {

enum class Comanda : std::uint8_t {
    ajutor,
    grafic,
    previzualizare,
    salveaza_pdf,
    copiaza_oferta,
    exporta_csv,
    copiaza_celule,
    inchide,
};

struct Scurtatura {
    Comanda comanda;
    std::string_view taste;      // in the toolkit's portable form; empty: no key, a menu item only
    std::string_view descriere;  // as the help window and the menus say it
};

inline constexpr std::array scurtaturi{
    Scurtatura{Comanda::ajutor, "F1", "Ajutor"},
    Scurtatura{Comanda::grafic, "F3", "Grafic de rambursare"},
    Scurtatura{Comanda::previzualizare, "Ctrl+P", "Tipărește oferta…"},
    Scurtatura{Comanda::salveaza_pdf, "Ctrl+S", "Salvează oferta ca PDF…"},
    Scurtatura{Comanda::copiaza_oferta, "Ctrl+Shift+C", "Copiază oferta"},
    Scurtatura{Comanda::exporta_csv, "", "Exportă graficul CSV…"},
    Scurtatura{Comanda::copiaza_celule, "Ctrl+C",
               "Copiază celulele alese (în fereastra graficului)"},
    Scurtatura{Comanda::inchide, "Ctrl+Q", "Închide"},
};

constexpr const Scurtatura& scurtatura(Comanda c) {
    for (const auto& s : scurtaturi)
        if (s.comanda == c) return s;
    return scurtaturi.front();
}

}  // namespace olmera
