// What the engine needs of a window: controls addressed by name, and the
// notifications the window raises back, synchronously.
#pragma once

#include <string>
#include <string_view>

#include "window/controale.hpp"

namespace olmera {

// Receives the window's notifications. They arrive before the call that
// caused them returns, whether the user or the program made the change.
class Evenimente {
  public:
    virtual ~Evenimente() = default;
    virtual void schimbare(Control c) = 0;  // a text box's text, or the combo's text field, changed
    virtual void clic(Control c) = 0;  // a check box changed state, or a combo item was selected
};

class Fereastra {
  public:
    virtual ~Fereastra() = default;

    void conecteaza(Evenimente* e) { evenimente_ = e; }

    virtual void set_title(std::string_view titlu) = 0;
    virtual std::string title() const = 0;

    // Text of a text box or the combo's text field; caption of anything else.
    virtual std::string text(Control c) const = 0;
    // A text box raises its change notification when the text differs.
    virtual void set_text(Control c, std::string_view text) = 0;
    virtual void set_caption(Control c, std::string_view text) = 0;

    virtual bool visible(Control c) const = 0;
    virtual void set_visible(Control c, bool vizibil) = 0;
    virtual bool enabled(Control c) const = 0;

    // Check boxes: 1 checked, 0 unchecked; setting a different state raises the click.
    virtual int value(Control c) const = 0;
    virtual void set_value(Control c, int valoare) = 0;

    // Combo box: items, and the selected index (-1 none); selecting raises the click.
    virtual void add_item(Control c, std::string_view item) = 0;
    virtual int item_count(Control c) const = 0;
    virtual std::string item(Control c, int index) const = 0;
    virtual int list_index(Control c) const = 0;
    virtual void set_list_index(Control c, int index) = 0;

    // Modal: critical icon, one OK button; returns once the user has closed it.
    virtual void message_box(std::string_view text, std::string_view titlu) = 0;

  protected:
    void notifica_schimbare(Control c) {
        if (evenimente_ != nullptr) evenimente_->schimbare(c);
    }
    void notifica_clic(Control c) {
        if (evenimente_ != nullptr) evenimente_->clic(c);
    }

  private:
    Evenimente* evenimente_ = nullptr;
};

}  // namespace olmera
