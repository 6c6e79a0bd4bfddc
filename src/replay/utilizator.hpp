// What a user can do to a window; each window has its own way of doing it.
#pragma once

#include <string_view>

#include "window/controale.hpp"
#include "window/fereastra_memorie.hpp"

namespace olmera {

// A character typed that is a key of its own (Tab, Return, Escape, Backspace,
// Delete...), not text for a box.
inline bool e_tasta_de_control(char c) {
    return static_cast<unsigned char>(c) < 0x20 || c == '\x7F';
}

class Utilizator {
  public:
    virtual ~Utilizator() = default;
    virtual void scrie(Control c, std::string_view text) = 0;     // the whole text, as a paste
    virtual void tasteaza(Control c, std::string_view text) = 0;  // one key at a time
    // One Backspace at the end; false when the box was already empty.
    virtual bool sterge_inapoi(Control c) = 0;
    virtual void alege(Control c, int index) = 0;                 // picks an item from the list
    virtual void editeaza(Control c, std::string_view text) = 0;  // types into the combo's field
    virtual void apasa(Control c) = 0;                            // clicks a check box
};

// A user of the in-memory window: every keystroke is the box's text with one
// character more or less, as the real window's boxes change.
class UtilizatorMemorie : public Utilizator {
  public:
    explicit UtilizatorMemorie(FereastraMemorie& fereastra) : w_(fereastra) {}

    void scrie(Control c, std::string_view text) override { w_.set_text(c, text); }
    void tasteaza(Control c, std::string_view text) override;
    bool sterge_inapoi(Control c) override { return w_.sterge_inapoi(c); }
    void alege(Control c, int index) override { w_.alege(c, index); }
    void editeaza(Control c, std::string_view text) override { w_.editeaza(c, text); }
    void apasa(Control c) override { w_.apasa(c); }

  private:
    FereastraMemorie& w_;
};

}  // namespace olmera
