#include "ui/fereastra/form1.hpp"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPalette>
#include <QPixmap>
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "numeric/conversii.hpp"
#include "ui/fereastra/lipire.hpp"
#include "ui/fereastra/paleta.hpp"
#include "ui/fereastra/tasta_zecimala.hpp"

// Resources live in this static library; naming them here keeps the linker
// from dropping them. Q_INIT_RESOURCE must be called outside any namespace.
static void incarca_resursele() {
    Q_INIT_RESOURCE(imagini);
}

namespace olmera {

namespace {

constexpr int twips_pe_pixel = 15;
const QColor rosu_inchis(192, 0, 0);

QRect pixeli(const Geometrie& g) {
    return {g.left / twips_pe_pixel, g.top / twips_pe_pixel, g.width / twips_pe_pixel,
            g.height / twips_pe_pixel};
}

QFont font_din(const Font& f) {
    QFont font(qs(f.familie));
    font.setPointSizeF(f.puncte);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    return font;
}

// Once per program, before the first font is resolved.
void pregateste_fonturile() {
    static const bool gata = [] {
        // Nothing on Linux resembles the old bitmap face; the Arial-metric face
        // keeps the frame captions the same size on every machine.
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"),
                                  QStringLiteral("Liberation Sans"));
        incarca_resursele();
        return true;
    }();
    (void)gata;
}

// A label shows a carriage return as a line break, as the message lines need.
QString text_afisat(std::string_view legenda) {
    QString t = qs(legenda);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

Qt::Alignment aliniere(Aliniere a) {
    return a == Aliniere::centru ? Qt::AlignHCenter : Qt::AlignLeft;
}

// A figure wider than its label is cut on screen (a long unrounded fraction
// in a centred label loses both ends): the tooltip then shows it whole.
void sfat_daca_nu_incape(QLabel* l) {
    const QRect loc = l->contentsRect();
    const QRect necesar = l->fontMetrics().boundingRect(
        loc, static_cast<int>(l->alignment()) | Qt::TextWordWrap, l->text());
    const bool taiat = necesar.width() > loc.width() || necesar.height() > loc.height();
    l->setToolTip(taiat ? l->text() : QString());
}

}  // namespace

QIcon icoana_olmera() {
    pregateste_fonturile();
    QIcon icoana;
    for (int latura : {256, 128, 64, 48, 32, 16})
        icoana.addFile(QStringLiteral(":/olmera/icoana%1.png").arg(latura), QSize(latura, latura));
    return icoana;
}

Form1::Form1(QWidget* parent) : QWidget(parent) {
    pregateste_fonturile();
    setObjectName(QStringLiteral("Form1"));
    setFixedSize(latime_client / twips_pe_pixel, inaltime_client / twips_pe_pixel);
    setWindowIcon(icoana_olmera());
    // The legacy's light colours under any desktop theme: its notices and
    // results are drawn for a light background.
    setPalette(paleta_fereastra());
    setFont(font_din(detaliu::implicit));
    // A frame's caption sits on its border, over the line, as the form was drawn.
    // Frames are opaque to the top edge, so that a notice frame hides the
    // results it lies over. Their colours are the window's own, written out:
    // the style sheet's palette() would read the desktop's.
    setStyleSheet(
        QStringLiteral("QGroupBox { border: 1px solid %1; border-radius: 2px; margin-top: 6px;"
                       " background-color: %2; background-clip: margin; }"
                       "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }")
            .arg(palette().color(QPalette::Mid).name(), palette().color(QPalette::Window).name()));

    tasta_zecimala_ = new TastaZecimala(this);
    // The table lists containers before what they hold. The notice frames
    // must cover the result frames they lie over, whatever their place in
    // the table: they are raised above their siblings, in the table's order.
    for (const auto& d : controale) widgeturi_[static_cast<std::size_t>(d.id)] = creeaza(d);
    for (Control c : ridicate) widget(c)->raise();

    // Boxes name themselves by their caption for screen readers; an output
    // label keeps its value as its name and takes the caption as description.
    // The caption beside each is its label too, the relation screen readers
    // announce (the list alone would be announced only by its value).
    for (const auto& d : controale) {
        if (!d.eticheta) continue;
        auto* eticheta = static_cast<QLabel*>(widget(*d.eticheta));
        if (d.tip == Tip::label)
            widget(d.id)->setAccessibleDescription(eticheta->text());
        else
            widget(d.id)->setAccessibleName(eticheta->text());
        eticheta->setBuddy(widget(d.id));
    }
    avize_.urmareste(widget(Control::Frame6));
    avize_.urmareste(widget(Control::Eroare));

    // Keyboard order: the Tab column, among the controls that take the focus.
    std::vector<const DescriereControl*> ordine;
    for (const auto& d : controale)
        if (d.tip == Tip::textbox || d.tip == Tip::checkbox || d.tip == Tip::combobox)
            ordine.push_back(&d);
    std::sort(ordine.begin(), ordine.end(), [](auto* a, auto* b) { return a->tab < b->tab; });
    for (std::size_t i = 1; i < ordine.size(); ++i)
        setTabOrder(widget(ordine[i - 1]->id), widget(ordine[i]->id));
    widget(ordine.front()->id)->setFocus();
    arata_citirile();

    afisare_mesaj_ = [this](const QString& text, const QString& titlu) {
        QMessageBox cutie(QMessageBox::Critical, titlu, text, QMessageBox::Ok, this);
        cutie.exec();
    };
}

QWidget* Form1::creeaza(const DescriereControl& d) {
    QWidget* w = nullptr;
    QWidget* parinte = d.parinte ? widget(*d.parinte) : this;
    switch (d.tip) {
        case Tip::label: {
            auto* l = new QLabel(parinte);
            l->setTextFormat(Qt::PlainText);
            l->setWordWrap(true);
            l->setAlignment(aliniere(d.aliniere) | Qt::AlignTop);
            l->setText(text_afisat(d.text));
            w = l;
            break;
        }
        case Tip::picture: {
            auto* l = new QLabel(parinte);
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            l->setPixmap(QPixmap(d.id == Control::Picture1
                                     ? QStringLiteral(":/olmera/logo.png")
                                     : QStringLiteral(":/olmera/figura.png")));
            w = l;
            break;
        }
        case Tip::frame:
            w = new QGroupBox(qs(d.text), parinte);
            break;
        case Tip::textbox:
            w = caseta(d);
            break;
        case Tip::checkbox:
            w = bifa(d);
            break;
        case Tip::combobox:
            w = lista(d);
            break;
    }
    w->setParent(parinte);
    texte_[static_cast<std::size_t>(d.id)] = d.text;
    w->setObjectName(qs(d.nume));
    w->setGeometry(pixeli(d.loc));
    QPalette paleta = paleta_fereastra();
    if (d.rosu) paleta.setColor(QPalette::WindowText, rosu_inchis);
    if (d.fundal_meniu) paleta.setColor(QPalette::Base, fundal_meniu());
    // Under the window's style sheet fonts and colours do not pass from a
    // widget to its children: each control, and each part of the list (its
    // text field, its drop-down), is given its own.
    std::vector<QWidget*> parti{w};
    if (auto* l = qobject_cast<QComboBox*>(w)) {
        parti.push_back(l->lineEdit());
        parti.push_back(l->view());
        parti.push_back(l->view()->parentWidget());
    }
    for (QWidget* parte : parti) {
        parte->setFont(font_din(d.font));
        parte->setPalette(paleta);
    }
    if (d.tip == Tip::label) sfat_daca_nu_incape(static_cast<QLabel*>(w));
    w->setEnabled(d.activ);
    if (!d.vizibil) w->hide();
    return w;
}

QLineEdit* Form1::caseta(const DescriereControl& d) {
    auto* e = new QLineEdit(qs(d.text));
    e->setAlignment(aliniere(d.aliniere) | Qt::AlignVCenter);
    e->setReadOnly(d.doar_citire);
    limiteaza_caseta(e);
    if (!d.doar_citire) e->installEventFilter(tasta_zecimala_);
    // textChanged, not textEdited: the program's own changes notify too. Qt
    // also signals a paste of the very same text; that is no change.
    connect(e, &QLineEdit::textChanged, this, [this, c = d.id](const QString& text) {
        std::string nou = text.toStdString();
        auto& anterior = texte_[static_cast<std::size_t>(c)];
        if (nou == anterior) return;
        anterior = std::move(nou);
        semnaleaza_schimbare(c);
    });
    return e;
}

QCheckBox* Form1::bifa(const DescriereControl& d) {
    auto* b = new QCheckBox(qs(d.text));
    b->setCheckState(d.valoare == 1 ? Qt::Checked : Qt::Unchecked);
    // stateChanged comes once per real change, from a click or from the program.
    connect(b, &QCheckBox::stateChanged, this, [this, c = d.id] { semnaleaza_clic(c); });
    return b;
}

QComboBox* Form1::lista(const DescriereControl& d) {
    auto* l = new QComboBox;
    l->setEditable(true);
    // Four fixed items: typed text is neither completed nor added to the list.
    l->setInsertPolicy(QComboBox::NoInsert);
    l->setCompleter(nullptr);
    l->setEditText(qs(d.text));
    limiteaza_caseta(l->lineEdit());
    // activated comes only from the user's pick, even of the item already selected.
    connect(l, &QComboBox::activated, this, [this, c = d.id] { semnaleaza_clic(c); });
    connect(l->lineEdit(), &QLineEdit::textEdited, this,
            [this, c = d.id] { text_editat_in_lista(c); });
    return l;
}

// The selection follows the typed text: the item spelled exactly so, or none.
void Form1::text_editat_in_lista(Control c) {
    QComboBox* l = combo(c);
    QLineEdit* e = l->lineEdit();
    const QString text = e->text();
    const int gasit = l->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (gasit != l->currentIndex()) {
        const int cursor = e->cursorPosition();
        l->setCurrentIndex(gasit);
        if (e->text() != text) e->setText(text);  // selecting no item clears the field
        e->setCursorPosition(cursor);
    }
    semnaleaza_schimbare(c);
}

QComboBox* Form1::combo(Control c) const {
    return static_cast<QComboBox*>(widget(c));
}

void Form1::semnaleaza_schimbare(Control c) {
    ++semnale_in_curs_;
    notifica_schimbare(c);
    dupa_semnal();
}

void Form1::semnaleaza_clic(Control c) {
    ++semnale_in_curs_;
    notifica_clic(c);
    dupa_semnal();
}

// The notices are read once the outermost cycle is over: within it the engine
// hides and shows them again.
void Form1::dupa_semnal() {
    if (--semnale_in_curs_ != 0) return;
    avize_.anunta();
    arata_citirile();
}

// Every box, not only the one typed in: a cycle may rewrite another (the
// duration over its limit).
void Form1::arata_citirile() {
    for (Control c : casete_citite) {
        auto* e = static_cast<QLineEdit*>(widget(c));
        const QString indiciu =
            qs(indiciu_citire(texte_[static_cast<std::size_t>(c)]).value_or(std::string()));
        if (e->toolTip() == indiciu) continue;
        e->setToolTip(indiciu);
        e->setAccessibleDescription(indiciu);
    }
}

void Form1::set_title(std::string_view titlu) {
    setWindowTitle(qs(titlu));
}

std::string Form1::title() const {
    return windowTitle().toStdString();
}

std::string Form1::text(Control c) const {
    QWidget* w = widget(c);
    switch (descriere(c).tip) {
        case Tip::textbox:
            return static_cast<QLineEdit*>(w)->text().toStdString();
        case Tip::combobox:
            return combo(c)->currentText().toStdString();
        case Tip::checkbox:
            return static_cast<QCheckBox*>(w)->text().toStdString();
        case Tip::frame:
            return static_cast<QGroupBox*>(w)->title().toStdString();
        case Tip::label:
            return texte_[static_cast<std::size_t>(c)];
        case Tip::picture:
            return {};
    }
    return {};
}

void Form1::set_text(Control c, std::string_view text) {
    if (descriere(c).tip == Tip::textbox)
        static_cast<QLineEdit*>(widget(c))->setText(qs(text));
    else
        set_caption(c, text);
}

void Form1::set_caption(Control c, std::string_view text) {
    QWidget* w = widget(c);
    switch (descriere(c).tip) {
        case Tip::textbox: {
            // A caption is no edit: the box changes without notifying.
            const QSignalBlocker tacut(w);
            static_cast<QLineEdit*>(w)->setText(qs(text));
            texte_[static_cast<std::size_t>(c)] = text;
            break;
        }
        case Tip::combobox:
            combo(c)->setEditText(qs(text));
            break;
        case Tip::checkbox:
            static_cast<QCheckBox*>(w)->setText(qs(text));
            break;
        case Tip::frame:
            static_cast<QGroupBox*>(w)->setTitle(qs(text));
            break;
        case Tip::label: {
            // Every cycle writes every caption: one that stays is not laid out again.
            auto& legenda = texte_[static_cast<std::size_t>(c)];
            if (legenda == text) break;
            legenda = text;
            static_cast<QLabel*>(w)->setText(text_afisat(text));
            sfat_daca_nu_incape(static_cast<QLabel*>(w));
            break;
        }
        case Tip::picture:
            break;
    }
}

// The control's own flag, whatever its frame or the window shows.
bool Form1::visible(Control c) const {
    return !widget(c)->isHidden();
}

void Form1::set_visible(Control c, bool vizibil) {
    widget(c)->setVisible(vizibil);
}

bool Form1::enabled(Control c) const {
    return widget(c)->isEnabled();
}

int Form1::value(Control c) const {
    if (descriere(c).tip != Tip::checkbox) return 0;
    return static_cast<QCheckBox*>(widget(c))->checkState() == Qt::Checked ? 1 : 0;
}

void Form1::set_value(Control c, int valoare) {
    if (descriere(c).tip != Tip::checkbox) return;
    static_cast<QCheckBox*>(widget(c))->setCheckState(valoare == 1 ? Qt::Checked : Qt::Unchecked);
}

void Form1::add_item(Control c, std::string_view item) {
    QComboBox* l = combo(c);
    const int index = l->currentIndex();
    const QString text = l->currentText();
    l->addItem(qs(item));
    // The first item would select itself; the selection is the program's to make.
    if (l->currentIndex() != index) {
        l->setCurrentIndex(index);
        l->setEditText(text);
    }
}

int Form1::item_count(Control c) const {
    return combo(c)->count();
}

std::string Form1::item(Control c, int index) const {
    return combo(c)->itemText(index).toStdString();
}

int Form1::list_index(Control c) const {
    return combo(c)->currentIndex();
}

void Form1::set_list_index(Control c, int index) {
    QComboBox* l = combo(c);
    if (index < -1 || index >= l->count() || index == l->currentIndex()) return;
    const QString text = l->currentText();
    l->setCurrentIndex(index);
    if (index < 0) l->setEditText(text);  // no item selected: the field keeps its text
    semnaleaza_clic(c);
}

void Form1::message_box(std::string_view text, std::string_view titlu) {
    afisare_mesaj_(qs(text), qs(titlu));
}

}  // namespace olmera
