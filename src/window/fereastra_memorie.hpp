// A window held in memory, with the same notification rules as the real one.
// The tests and the replay command drive the simulator through it.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "window/fereastra.hpp"

namespace olmera {

struct MesajAfisat {
    std::string text;
    std::string titlu;
};

class FereastraMemorie : public Fereastra {
  public:
    FereastraMemorie();

    void set_title(std::string_view titlu) override { titlu_ = titlu; }
    std::string title() const override { return titlu_; }
    std::string text(Control c) const override { return stare(c).text; }
    // A text longer than a box or the list's field takes is cut as the real window cuts it.
    void set_text(Control c, std::string_view text) override;
    void set_caption(Control c, std::string_view text) override;
    bool visible(Control c) const override { return stare(c).vizibil; }
    void set_visible(Control c, bool vizibil) override { stare(c).vizibil = vizibil; }
    bool enabled(Control c) const override { return stare(c).activ; }
    int value(Control c) const override { return stare(c).valoare; }
    void set_value(Control c, int valoare) override;
    void add_item(Control c, std::string_view item) override;
    int item_count(Control c) const override { return static_cast<int>(stare(c).elemente.size()); }
    std::string item(Control c, int index) const override;
    int list_index(Control c) const override { return stare(c).index; }
    void set_list_index(Control c, int index) override;
    void message_box(std::string_view text, std::string_view titlu) override;

    // What a user does to a control, where it differs from the program's own
    // change (a user's paste is set_text).
    // Picks an item: the click comes even for the item already selected.
    void alege(Control c, int index);
    // Types into the combo's text field: the item spelled so is selected, or none.
    void editeaza(Control c, std::string_view text);
    // Clicks a check box: its state flips.
    void apasa(Control c);
    // Types one character (as capat_caracter cuts a typed text) at the end of
    // a box. A full box takes no key: nothing changes and no event is raised,
    // without reading the box's text, however long it is.
    void tasteaza(Control c, std::string_view caracter);
    // One Backspace at the end of a box; false when it was already empty.
    bool sterge_inapoi(Control c);

    const std::vector<MesajAfisat>& mesaje() const { return mesaje_; }

  private:
    struct StareControl {
        std::string text;
        int unitati = 0;  // the text's length as a box counts it (UTF-16 units)
        bool vizibil = true;
        bool activ = true;
        int valoare = 0;
        std::vector<std::string> elemente;
        int index = -1;
    };
    StareControl& stare(Control c) { return controale_[static_cast<std::size_t>(c)]; }
    static void pune_text(StareControl& s, std::string_view text);
    const StareControl& stare(Control c) const { return controale_[static_cast<std::size_t>(c)]; }

    std::string titlu_;
    std::array<StareControl, numar_controale> controale_;
    std::vector<MesajAfisat> mesaje_;
};

}  // namespace olmera
