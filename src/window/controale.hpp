// The window's controls: what each one is, where it sits and how it starts.
// Both windows, the in-memory one and the real one, are built from this table.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace olmera {

// Each enumerator's value is its row's index in controale, so the order here fixes the order of
// the table. The static_assert in controale.cpp fails the build if a row is out of step. The
// uint8_t base holds the 58 controls with room to spare.
enum class Control : std::uint8_t {
    Label1,
    Picture1,
    Picture2,
    Check1,
    Check2,
    Frame1,
    Frame2,
    Frame3,
    Frame4,
    Frame6,
    // Frame6 and Eroare sit on the window like the other frames, but they are notice frames laid
    // over the result frames; ridicate and strat below decide which one shows on top.
    Eroare,
    // Frame1, applicant's data
    texvn,
    vn,
    Label24,
    Alterate,
    ar,
    Label28,
    tad,
    ad,
    Label27,
    Label13,
    tbratakelm,
    Label26,
    ibnr,
    bnr,
    Label2,
    tbsumacc,
    Label25,
    // Frame2, credit data
    Label3,
    tbvp,
    Label29,
    Label4,
    tbavans,
    Label31,
    Label8,
    cbasig,
    Label5,
    tbdurcred,
    Label30,
    Label6,
    tbdob,
    // Frame3, costs
    Label9,
    lbdobaferenta,
    Label34,
    label11,
    lbdae,
    // Frame4, installment
    Label12,
    lbrata,
    Label32,
    Label14,
    lbasig,
    Label33_0,
    Label16,
    lbcomisgest,
    Label33_1,
    // Frame6, over-indebtedness notice
    Label22,
    Label23,
    // Eroare, validation message
    Label10,
};
// The count comes from the last enumerator: Label10 is the 58th, index 57, so the count is 58. A
// control added after Label10 must become the new last term here, or the table and the state
// arrays sized by this count will be too short.
inline constexpr std::size_t numar_controale = static_cast<std::size_t>(Control::Label10) + 1;

// The kind of a control decides what the in-memory window does with it. Only text boxes and the
// combo box have their text cut to the real length limit. Only text boxes raise a change
// notification from set_text, typing or Backspace.
enum class Tip : std::uint8_t { label, textbox, checkbox, combobox, frame, picture };

enum class Aliniere : std::uint8_t { stanga, centru };

// Size in points; fractional sizes such as 8.25 and 15.75 are kept exactly as the table gives
// them.
struct Font {
    std::string_view familie;
    double puncte;
    bool bold;
    bool italic;
};

// Positions in twips from the container's top-left corner (15 twips = 1 pixel).
struct Geometrie {
    // All four are in twips. For example, a width of 2055 is 137 pixels.
    int left, top, width, height;
};

// One row of the table. The detaliu helpers fill it from a few arguments. A field a helper does
// not set keeps the default given here: visible, enabled, editable, value 0, no naming label.
struct DescriereControl {
    Control id{};
    std::string_view nume;
    Tip tip{};
    std::optional<Control> parinte;  // empty: placed on the window
    Geometrie loc{};
    std::string_view text;  // initial text or caption
    Font font{};
    Aliniere aliniere{};
    // Kept as given in each row; the values are spread between 0 and 67, with gaps.
    int tab = 0;
    bool vizibil = true;
    bool activ = true;
    bool doar_citire = false;
    int valoare = 0;                  // check boxes: 1 checked
    bool rosu = false;                // caption in dark red (192, 0, 0)
    bool fundal_meniu = false;        // output box on the menu background
    std::optional<Control> eticheta;  // the label that names this box
};

// The boxes the engine reads its inputs from as numbers, each with a hint of
// what it read. The rate's box (tbdob) is the engine's to write: a hint there
// would only echo its own figure.
inline constexpr std::array casete_citite = {Control::vn,   Control::ar,      Control::ad,
                                             Control::tbvp, Control::tbavans, Control::tbdurcred};

// The caption the window takes on its title bar.
inline constexpr std::string_view titlu_fereastra = "Simulator Olmera";
// The client area is 12720 by 7815 twips, which is 848 by 521 pixels at 15 twips a pixel.
inline constexpr int latime_client = 12720;  // twips
inline constexpr int inaltime_client = 7815;

namespace detaliu {
using C = Control;
// Used for the frames' captions and the pictures. No other row uses this font.
inline constexpr Font implicit{"MS Sans Serif", 8.25, false, false};
inline constexpr Font arial1575b{"Arial", 15.75, true, false};
inline constexpr Font arial1425{"Arial", 14.25, false, false};
inline constexpr Font arial1425b{"Arial", 14.25, true, false};
inline constexpr Font arial1425bi{"Arial", 14.25, true, true};
inline constexpr Font arial12b{"Arial", 12, true, false};
inline constexpr Font arial12bi{"Arial", 12, true, true};
inline constexpr Font arial12i{"Arial", 12, false, true};
inline constexpr Font arial975{"Arial", 9.75, false, false};
inline constexpr Font arial975b{"Arial", 9.75, true, false};
// These one-letter names only shorten the table's rows; they stand for the alignment and kind
// values named on the right.
inline constexpr auto S = Aliniere::stanga;
inline constexpr auto Z = Aliniere::centru;
inline constexpr auto L = Tip::label;
inline constexpr auto T = Tip::textbox;
inline constexpr auto F = Tip::frame;
// An empty parent: a control made with it is placed straight on the window, not inside a frame.
inline constexpr std::optional<Control> fereastra{};

// The common builder. It sets the identity, kind, parent, place, text, font, alignment and tab,
// and leaves every other field at the struct's defaults. Each helper below calls it and then
// changes only what makes its kind differ.
constexpr DescriereControl control(C id, std::string_view n, Tip tip, std::optional<C> p,
                                   Geometrie g, std::string_view t, const Font& f, Aliniere a,
                                   int tab) {
    DescriereControl d{};
    d.id = id;
    d.nume = n;
    d.tip = tip;
    d.parinte = p;
    d.loc = g;
    d.text = t;
    d.font = f;
    d.aliniere = a;
    d.tab = tab;
    return d;
}
// A label, with any parent, font and alignment the row gives.
constexpr DescriereControl eticheta(C id, std::string_view n, std::optional<C> p, Geometrie g,
                                    std::string_view t, const Font& f, Aliniere a, int tab) {
    return control(id, n, L, p, g, t, f, a, tab);
}
// The small unit caption to the right of a box, in Arial 15.75 bold and centred. Its text is "RON"
// unless the row passes another one, as the duration's "LUNI" does.
constexpr DescriereControl unitate(C id, std::string_view n, C p, Geometrie g, int tab,
                                   std::string_view t = "RON") {
    return control(id, n, L, p, g, t, arial1575b, Z, tab);
}
// An input text box. It starts empty, in Arial 15.75 bold and centred, and is tied through
// eticheta to the label that names it.
constexpr DescriereControl intrare(C id, std::string_view n, C p, Geometrie g, int tab, C et) {
    DescriereControl d = control(id, n, T, p, g, "", arial1575b, Z, tab);
    d.eticheta = et;
    return d;
}
// A box the program writes and the user cannot edit. It is built as an input, then disabled, made
// read-only and given the menu background. tbratakelm, bnr and tbsumacc are built this way.
constexpr DescriereControl iesire(C id, std::string_view n, C p, Geometrie g, int tab, C et) {
    DescriereControl d = intrare(id, n, p, g, tab, et);
    d.activ = false;
    d.doar_citire = true;
    d.fundal_meniu = true;
    return d;
}
// A frame always lies on the window itself, with its caption in the default font and left-aligned.
constexpr DescriereControl cadru(C id, std::string_view n, Geometrie g, std::string_view t,
                                 int tab) {
    return control(id, n, F, fereastra, g, t, implicit, S, tab);
}
// A result label. It starts with no text, is centred, takes the font of its row and is tied to the
// label that names it.
constexpr DescriereControl rezultat(C id, std::string_view n, C p, Geometrie g, const Font& f,
                                    int tab, C et) {
    DescriereControl d = control(id, n, L, p, g, "", f, Z, tab);
    d.eticheta = et;
    return d;
}
// Takes the row by value and returns it with the dark red caption set, so it wraps any other
// helper's result.
constexpr DescriereControl rosu(DescriereControl d) {
    d.rosu = true;
    return d;
}
// A check box on the window, in Arial 12 bold italic, with its starting state. Check1 starts
// checked (1) and Check2 unchecked (0).
constexpr DescriereControl bifa(C id, std::string_view n, Geometrie g, std::string_view t, int tab,
                                int valoare) {
    DescriereControl d = control(id, n, Tip::checkbox, fereastra, g, t, arial12bi, S, tab);
    d.valoare = valoare;
    return d;
}
// A picture on the window, with no text.
constexpr DescriereControl imagine(C id, std::string_view n, Geometrie g, int tab) {
    return control(id, n, Tip::picture, fereastra, g, "", implicit, S, tab);
}
// The combo box. Its text is the starting text of its field, such as "Fara Asigurare"; its items
// are added later through add_item. It is in Arial 9.75 and tied to its naming label.
constexpr DescriereControl lista(C id, std::string_view n, C p, Geometrie g, std::string_view t,
                                 int tab, C et) {
    DescriereControl d = control(id, n, Tip::combobox, p, g, t, arial975, S, tab);
    d.eticheta = et;
    return d;
}
}  // namespace detaliu

// In the order of Control.
inline constexpr std::array<DescriereControl, numar_controale> controale = [] {
    using namespace detaliu;
    // The rows must follow the enum one for one. If a row were missing, the trailing slots would
    // be value-initialised with id 0, and the static_assert in controale.cpp would stop the build.
    return std::array<DescriereControl, numar_controale>{{
        eticheta(C::Label1, "Label1", fereastra, {3705, 240, 7275, 615}, "",
                 {"Arial", 24, true, false}, Z, 0),
        imagine(C::Picture1, "Picture1", {120, 120, 3615, 1215}, 24),
        imagine(C::Picture2, "Picture2", {11040, 0, 1575, 1455}, 25),
        bifa(C::Check1, "Check1", {4920, 960, 1815, 615}, "Debit Direct", 22, 1),
        bifa(C::Check2, "Check2", {7320, 960, 1335, 615}, "Numerar", 23, 0),
        cadru(C::Frame1, "Frame1", {0, 1680, 6135, 4095}, "Date Personale", 4),
        cadru(C::Frame2, "Frame2", {6240, 1680, 6375, 4095}, "Informatii Credit", 9),
        cadru(C::Frame3, "Frame3", {0, 5880, 6135, 1815}, "Costuri", 26),
        cadru(C::Frame4, "Frame4", {6240, 5880, 6375, 1815}, "RATA", 31),
        cadru(C::Frame6, "Frame6", {0, 5880, 6135, 1815}, "Eroare", 53),
        cadru(C::Eroare, "Eroare", {0, 5880, 12615, 1815}, "Eroare", 50),

        eticheta(C::texvn, "texvn", C::Frame1, {120, 360, 3135, 480}, "Venit Net", arial1575b, Z,
                 5),
        intrare(C::vn, "vn", C::Frame1, {3240, 240, 2055, 480}, 1, C::texvn),
        unitate(C::Label24, "Label24", C::Frame1, {5400, 240, 615, 480}, 56),
        eticheta(C::Alterate, "Alterate", C::Frame1, {120, 960, 3135, 480}, "Alte Rate", arial1575b,
                 Z, 8),
        intrare(C::ar, "ar", C::Frame1, {3240, 840, 2055, 480}, 2, C::Alterate),
        unitate(C::Label28, "Label28", C::Frame1, {5400, 840, 615, 480}, 60),
        eticheta(C::tad, "tad", C::Frame1, {120, 1560, 3135, 480}, "Alte Datorii", arial1575b, Z,
                 7),
        intrare(C::ad, "ad", C::Frame1, {3240, 1440, 2055, 480}, 3, C::tad),
        unitate(C::Label27, "Label27", C::Frame1, {5400, 1440, 615, 480}, 59),
        eticheta(C::Label13, "Label13", C::Frame1, {120, 2160, 3135, 480}, "Rata KELMF", arial1575b,
                 Z, 34),
        iesire(C::tbratakelm, "tbratakelm", C::Frame1, {3240, 2040, 2055, 480}, 47, C::Label13),
        unitate(C::Label26, "Label26", C::Frame1, {5400, 2040, 615, 480}, 58),
        eticheta(C::ibnr, "ibnr", C::Frame1, {120, 2760, 3135, 480}, "Indice BNR", arial1575b, Z,
                 6),
        iesire(C::bnr, "bnr", C::Frame1, {3240, 2640, 2055, 480}, 48, C::ibnr),
        eticheta(C::Label2, "Label2", C::Frame1, {120, 3480, 3255, 375}, "Valoare maxima bunuri",
                 arial12b, Z, 19),
        iesire(C::tbsumacc, "tbsumacc", C::Frame1, {3240, 3480, 2055, 480}, 49, C::Label2),
        unitate(C::Label25, "Label25", C::Frame1, {5400, 3480, 615, 480}, 57),

        eticheta(C::Label3, "Label3", C::Frame2, {240, 240, 3015, 480}, "Valoare Produs",
                 arial1575b, Z, 13),
        intrare(C::tbvp, "tbvp", C::Frame2, {3360, 240, 2055, 480}, 14, C::Label3),
        unitate(C::Label29, "Label29", C::Frame2, {5520, 240, 615, 480}, 61),
        eticheta(C::Label4, "Label4", C::Frame2, {240, 840, 3015, 480}, "Avans", arial1575b, Z, 12),
        intrare(C::tbavans, "tbavans", C::Frame2, {3360, 840, 2055, 480}, 15, C::Label4),
        unitate(C::Label31, "Label31", C::Frame2, {5520, 840, 615, 480}, 63),
        eticheta(C::Label8, "Label8", C::Frame2, {120, 1440, 3135, 480}, "Prima de asigurare",
                 arial1575b, Z, 20),
        lista(C::cbasig, "cbasig", C::Frame2, {3360, 1440, 2175, 360}, "Fara Asigurare", 21,
              C::Label8),
        eticheta(C::Label5, "Label5", C::Frame2, {240, 2040, 3015, 480}, "Durata Creditului",
                 arial1575b, Z, 11),
        intrare(C::tbdurcred, "tbdurcred", C::Frame2, {3360, 2040, 2055, 480}, 16, C::Label5),
        unitate(C::Label30, "Label30", C::Frame2, {5520, 2040, 735, 480}, 62, "LUNI"),
        eticheta(C::Label6, "Label6", C::Frame2, {240, 2640, 3015, 495}, "Procent Dobanda",
                 arial1575b, Z, 10),
        [] {
            // The rate is shown, not typed: the user may type here, the next cycle overwrites it.
            DescriereControl d =
                intrare(C::tbdob, "tbdob", C::Frame2, {3360, 2640, 2055, 480}, 17, C::Label6);
            // This is the only difference from the other inputs. tbdob stays enabled and writable,
            // unlike the output boxes, and only takes their background.
            d.fundal_meniu = true;
            return d;
        }(),

        eticheta(C::Label9, "Label9", C::Frame3, {240, 360, 3015, 345}, "Cost Total", arial1425bi,
                 Z, 27),
        rezultat(C::lbdobaferenta, "lbdobaferenta", C::Frame3, {3240, 360, 2295, 615}, arial1425b,
                 28, C::Label9),
        unitate(C::Label34, "Label34", C::Frame3, {5400, 360, 615, 480}, 67),
        eticheta(C::label11, "label11", C::Frame3, {600, 1200, 2415, 480}, "DAE", arial1575b, Z,
                 29),
        rezultat(C::lbdae, "lbdae", C::Frame3, {3360, 1080, 2175, 615}, arial1575b, 30, C::label11),

        eticheta(C::Label12, "Label12", C::Frame4, {480, 360, 2535, 495}, "Total de Plata",
                 arial1575b, S, 32),
        rezultat(C::lbrata, "lbrata", C::Frame4, {2880, 240, 2535, 495}, {"Arial", 18, true, false},
                 33, C::Label12),
        unitate(C::Label32, "Label32", C::Frame4, {5280, 240, 615, 480}, 64),
        eticheta(C::Label14, "Label14", C::Frame4, {360, 960, 2775, 375}, "Asigurare", arial12i, Z,
                 35),
        rezultat(C::lbasig, "lbasig", C::Frame4, {3480, 960, 1215, 375}, arial975b, 36, C::Label14),
        eticheta(C::Label33_0, "Label33(0)", C::Frame4, {4680, 960, 855, 375}, "RON", arial12b, Z,
                 65),
        eticheta(C::Label16, "Label16", C::Frame4, {480, 1320, 2775, 375}, "Comision de gestiune",
                 arial12i, Z, 37),
        rezultat(C::lbcomisgest, "lbcomisgest", C::Frame4, {3480, 1320, 1215, 375}, arial975b, 38,
                 C::Label16),
        eticheta(C::Label33_1, "Label33(1)", C::Frame4, {4680, 1320, 855, 375}, "RON", arial12b, Z,
                 66),

        rosu(eticheta(C::Label22, "Label22", C::Frame6, {360, 360, 5055, 375},
                      "Indatorare prea mare. ", arial1425, S, 54)),
        rosu(eticheta(C::Label23, "Label23", C::Frame6, {360, 720, 5175, 735},
                      "Incercati cu o valoare mai mica sau o perioada mai mare.", arial1425, S,
                      55)),
        rosu(eticheta(C::Label10, "Label10", C::Eroare, {600, 240, 9975, 1335}, "Label10",
                      arial1425b, S, 51)),
    }};
}();

// A direct index into the table. It gives the right row only because the table's order is checked
// against the enum at compile time.
constexpr const DescriereControl& descriere(Control c) {
    return controale[static_cast<std::size_t>(c)];
}

// The controls raised above their siblings, bottom to top; the others stack
// in the table's order, below these. The notice frames lie over the result
// frames, on the same place, and must cover them: the window raises them,
// the error frame last, as it covers the over-indebtedness notice too.
inline constexpr std::array ridicate{Control::Frame6, Control::Eroare};

// 0 for a control left in the table's order; 1, 2, ... up the raised list.
constexpr int strat(Control c) {
    // Frame6 gives 1 and Eroare gives 2, so the error frame is raised last and ends on top. Frame6
    // and Frame3 share the same place, and Eroare spans both result frames.
    for (std::size_t i = 0; i < ridicate.size(); ++i)
        if (ridicate[i] == c) return static_cast<int>(i) + 1;
    // Any control not in ridicate, such as Frame3, gives 0.
    return 0;
}

// The control of that name ("Label33(0)" for the first of the array), if any.
std::optional<Control> control_dupa_nume(std::string_view nume);

}  // namespace olmera
