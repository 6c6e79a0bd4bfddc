#include "window/instantaneu.hpp"

#include <string>

namespace olmera {

namespace {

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

nlohmann::ordered_json controale_json(const Fereastra& w) {
    nlohmann::ordered_json toate = nlohmann::ordered_json::object();
    for (const auto& d : controale) {
        nlohmann::ordered_json c;
        c["kind"] = nume_tip(d.tip);
        switch (d.tip) {
            case Tip::textbox:
                c["text"] = w.text(d.id);
                c["enabled"] = w.enabled(d.id);
                break;
            case Tip::checkbox:
                c["caption"] = w.text(d.id);
                c["value"] = w.value(d.id);
                break;
            case Tip::combobox: {
                c["text"] = w.text(d.id);
                c["index"] = w.list_index(d.id);
                auto items = nlohmann::ordered_json::array();
                for (int i = 0; i < w.item_count(d.id); ++i) items.push_back(w.item(d.id, i));
                c["items"] = items;
                break;
            }
            case Tip::label:
            case Tip::frame:
                c["caption"] = w.text(d.id);
                break;
            case Tip::picture:
                break;
        }
        c["visible"] = w.visible(d.id);
        toate[std::string(d.nume)] = c;
    }
    return toate;
}

}  // namespace olmera
