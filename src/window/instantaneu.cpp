/*
 * Writes one JSON object with a member for each control in the `controale` table, in table order,
 * reading every value through the Fereastra interface straight into the ScriitorJson stream.
 */
#include "window/instantaneu.hpp"

namespace olmera {

namespace {

// Gives the "kind" string for each Tip; the empty string is reached only for a value outside the
// listed enumerators.
const char* nume_tip(Tip t) {
    switch (t) {
        case Tip::label:
            return "label";
        case Tip::textbox:
            return "textbox";
        case Tip::checkbox:
            return "checkbox";
        case Tip::combobox:
            return "combobox";
        case Tip::frame:
            return "frame";
        case Tip::picture:
            return "picture";
    }
    return "";
}

}  // namespace

void controale_json(ScriitorJson& j, const Fereastra& w) {
    j.obiect();
    for (const auto& d : controale) {
        j.cheie(d.nume).obiect().camp("kind", nume_tip(d.tip));
        switch (d.tip) {
            case Tip::textbox:
                j.camp("text", w.text(d.id)).camp("enabled", w.enabled(d.id));
                break;
            case Tip::checkbox:
                j.camp("caption", w.text(d.id)).camp("value", w.value(d.id));
                break;
            case Tip::combobox:
                j.camp("text", w.text(d.id)).camp("index", w.list_index(d.id));
                // Items are read by index from 0 to item_count minus 1, so the list keeps the
                // window's order.
                j.cheie("items").lista();
                for (int i = 0; i < w.item_count(d.id); ++i) j.valoare(w.item(d.id, i));
                j.sfarsit_lista();
                break;
            case Tip::label:
            case Tip::frame:
                j.camp("caption", w.text(d.id));
                break;
            case Tip::picture:
                break;
        }
        // Every kind ends with its own visibility flag; a picture gets only its kind and this
        // flag.
        j.camp("visible", w.visible(d.id)).sfarsit_obiect();
    }
    j.sfarsit_obiect();
}

}  // namespace olmera
