#include "utilizator_qt.hpp"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

namespace olmera {

namespace {

// The caret at the end, nothing selected: where a script's keys go.
QLineEdit* caseta_la_capat(Form1& f, Control c) {
    auto* e = qobject_cast<QLineEdit*>(f.widget(c));
    e->deselect();
    e->end(false);
    return e;
}

}  // namespace

void UtilizatorQt::scrie(Control c, std::string_view text) {
    // A paste over the whole text: what Ctrl+A, Ctrl+V does to the box.
    auto* e = qobject_cast<QLineEdit*>(fereastra_.widget(c));
    e->selectAll();
    e->insert(qs(text));
}

void UtilizatorQt::tasteaza(Control c, std::string_view text) {
    QTest::keyClicks(caseta_la_capat(fereastra_, c), qs(text));
}

bool UtilizatorQt::sterge_inapoi(Control c) {
    QLineEdit* e = caseta_la_capat(fereastra_, c);
    if (e->text().isEmpty()) return false;
    QTest::keyClick(e, Qt::Key_Backspace);
    return true;
}

void UtilizatorQt::alege(Control c, int index) {
    // Opens the list, moves to the item and takes it with Return.
    auto* l = qobject_cast<QComboBox*>(fereastra_.widget(c));
    l->showPopup();
    QAbstractItemView* v = l->view();
    v->setCurrentIndex(l->model()->index(index, l->modelColumn()));
    QTest::keyClick(v, Qt::Key_Return);
}

void UtilizatorQt::editeaza(Control c, std::string_view text) {
    // The whole field replaced in one edit, as the replay does it.
    auto* l = qobject_cast<QComboBox*>(fereastra_.widget(c));
    l->lineEdit()->selectAll();
    l->lineEdit()->insert(qs(text));
}

void UtilizatorQt::apasa(Control c) {
    auto* b = qobject_cast<QCheckBox*>(fereastra_.widget(c));
    QStyleOptionButton optiuni;
    optiuni.initFrom(b);
    const QRect bifa = b->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &optiuni, b);
    QTest::mouseClick(b, Qt::LeftButton, {}, bifa.center());
}

}  // namespace olmera
