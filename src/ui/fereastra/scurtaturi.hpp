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
    exporta_xlsx,
    copiaza_celule,
    inchide_grafic,
    inchide,
};

struct Scurtatura {
    Comanda comanda;
    std::string_view taste;      // in the toolkit's portable form; empty: no key, a menu item only
    std::string_view descriere;  // as the help window and the context menu say it
    // In the schedule window's menu bar, with its access letter; empty: not there.
    std::string_view meniu = {};
    std::string_view alta_tasta = {};  // a second key doing the same
};

inline constexpr std::array scurtaturi{
    Scurtatura{Comanda::ajutor, "F1", "Ajutor", "&Ajutor"},
    Scurtatura{Comanda::grafic, "F3", "Grafic de rambursare"},
    Scurtatura{Comanda::previzualizare, "Ctrl+P", "Tipărește oferta…", "&Tipărește…"},
    Scurtatura{Comanda::salveaza_pdf, "Ctrl+S", "Salvează oferta ca PDF…", "&Salvează ca PDF…"},
    Scurtatura{Comanda::copiaza_oferta, "Ctrl+Shift+C", "Copiază oferta", "&Copiază oferta"},
    Scurtatura{Comanda::exporta_csv, "", "Exportă graficul CSV…", "&Exportă CSV…"},
    Scurtatura{Comanda::exporta_xlsx, "", "Exportă pentru foaie de calcul…",
               "Exportă pentru &foaie de calcul…"},
    Scurtatura{Comanda::copiaza_celule, "Ctrl+C",
               "Copiază celulele alese (în fereastra graficului)"},
    Scurtatura{Comanda::inchide_grafic, "Ctrl+W", "Închide fereastra graficului", "Î&nchide",
               "Esc"},
    Scurtatura{Comanda::inchide, "Ctrl+Q", "Închide"},
};

constexpr const Scurtatura& scurtatura(Comanda c) {
    for (const auto& s : scurtaturi)
        if (s.comanda == c) return s;
    return scurtaturi.front();
}

}  // namespace olmera
