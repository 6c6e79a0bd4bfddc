// The simulator's window in Qt Widgets: every control of the control table,
// placed and styled as the table says, behind the engine's window interface.
// It computes nothing: it shows what the engine sets and passes the user's
// changes back as notifications, synchronously.
#pragma once

#include <QIcon>
#include <QString>
#include <QWidget>
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "ui/fereastra/avize.hpp"
#include "ui/fereastra/texte_qt.hpp"
#include "window/fereastra.hpp"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace olmera {

class TastaZecimala;

class Form1 : public QWidget, public Fereastra {
    Q_OBJECT

  public:
    explicit Form1(QWidget* parent = nullptr);

    // Shows the message box; the window's own one unless replaced (tests record it).
    using AfisareMesaj = std::function<void(const QString& text, const QString& titlu)>;
    void la_mesaj(AfisareMesaj afisare) { afisare_mesaj_ = std::move(afisare); }

    // cppcheck-suppress CastIntegerToAddressAtReturn ; an element of an array of pointers
    QWidget* widget(Control c) const { return widgeturi_[static_cast<std::size_t>(c)]; }

    void set_title(std::string_view titlu) override;
    std::string title() const override;
    std::string text(Control c) const override;
    void set_text(Control c, std::string_view text) override;
    void set_caption(Control c, std::string_view text) override;
    bool visible(Control c) const override;
    void set_visible(Control c, bool vizibil) override;
    bool enabled(Control c) const override;
    int value(Control c) const override;
    void set_value(Control c, int valoare) override;
    void add_item(Control c, std::string_view item) override;
    int item_count(Control c) const override;
    std::string item(Control c, int index) const override;
    int list_index(Control c) const override;
    void set_list_index(Control c, int index) override;
    void message_box(std::string_view text, std::string_view titlu) override;

  private:
    QWidget* creeaza(const DescriereControl& d);
    QLineEdit* caseta(const DescriereControl& d);
    QCheckBox* bifa(const DescriereControl& d);
    QComboBox* lista(const DescriereControl& d);
    void text_editat_in_lista(Control c);
    QComboBox* combo(Control c) const;
    // The notifications to the engine; its cycle runs inside them.
    void semnaleaza_schimbare(Control c);
    void semnaleaza_clic(Control c);
    void dupa_semnal();
    // What each number box's text was read as, where the text does not say it plainly.
    void arata_citirile();

    std::array<QWidget*, numar_controale> widgeturi_{};
    // A label's caption as the program gave it (the screen shows its carriage
    // returns as line breaks); a text box's text as last notified.
    std::array<std::string, numar_controale> texte_{};
    AfisareMesaj afisare_mesaj_;
    int semnale_in_curs_ = 0;  // nested: the duration's limit rewrites its box mid-cycle
    AvizeAccesibile avize_;
    TastaZecimala* tasta_zecimala_ = nullptr;  // the number boxes' keypad filter
};

// The images of the window, from the program's resources.
QIcon icoana_olmera();

}  // namespace olmera
