#include "ui/dialog_salvare.hpp"

#include <pwd.h>
#include <unistd.h>

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QToolTip>

#include "core/oferta.hpp"
#include "document/cifre.hpp"
#include "ui/texte_qt.hpp"

namespace olmera {

namespace {

const QString cheie_dosar = QStringLiteral("salvare/ultimul_dosar");

bool e_dosar(const QString& cale) {
    return !cale.isEmpty() && QFileInfo(cale).isDir();
}

QSettings setari() {
    // Named by path: the native format's user path is taken from the toolkit
    // (fara_starea_dialogurilor), and the INI format would name it ".ini".
    return QSettings(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                         QStringLiteral("/olmera/olmera.conf"),
                     QSettings::IniFormat);
}

}  // namespace

QString extensie_filtru(const QString& filtru) {
    static const QRegularExpression model(QStringLiteral("\\(\\*\\.([^) ]+)"));
    return model.match(filtru).captured(1);
}

QString cu_extensie(const QString& cale, const QString& extensie) {
    if (cale.isEmpty() || extensie.isEmpty() || QFileInfo(cale).fileName().contains(u'.'))
        return cale;
    return cale + u'.' + extensie;
}

QString nume_propus(const CifreOferta& o, const QDateTime& cand, const QString& extensie) {
    return QStringLiteral("Oferta_%1_%2_%3RON_%4luni.%5")
        .arg(cand.toString(QStringLiteral("yyyy-MM-dd")), cand.toString(QStringLiteral("HHmm")),
             qs(text_suma(o.intrari.val_produs)), QString::number(o.intrari.durata, 'g', 10),
             extensie);
}

QString dosar_acasa() {
    // QDir::homePath() falls back to "/" when HOME is unset or empty.
    const QString acasa = QDir::homePath();
    if (acasa != QDir::rootPath() && e_dosar(acasa)) return QDir::cleanPath(acasa);
    if (const passwd* cont = ::getpwuid(::getuid()); cont != nullptr && cont->pw_dir != nullptr) {
        const QString din_cont = QFile::decodeName(cont->pw_dir);
        if (e_dosar(din_cont)) return QDir::cleanPath(din_cont);
    }
    return QDir::rootPath();
}

QString dosar_de_pornire(const QString& ultimul) {
    if (e_dosar(ultimul)) return QDir::cleanPath(ultimul);
    const QDir acasa(dosar_acasa());
    for (const QString& documente : {QStringLiteral("Documente"), QStringLiteral("Documents")})
        if (e_dosar(acasa.filePath(documente))) return acasa.filePath(documente);
    return acasa.path();
}

QString ultimul_dosar() {
    return setari().value(cheie_dosar).toString();
}

void tine_minte_dosarul(const QString& dosar) {
    QSettings s = setari();
    if (s.value(cheie_dosar).toString() != dosar) s.setValue(cheie_dosar, dosar);
}

void fara_starea_dialogurilor() {
    // The file dialog opens QSettings(UserScope, "QtProject") in the default
    // (native) format; a path under a device is no folder, so that file can
    // be neither read nor written. The program's own settings name their
    // format (IniFormat) and keep the usual path.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
}

namespace {

// The extension follows the filter chosen last, however it was chosen, and
// is added before the dialog asks about replacing a file.
class DialogSalvare : public QFileDialog {
  public:
    using QFileDialog::QFileDialog;
    void accept() override {
        setDefaultSuffix(extensie_filtru(selectedNameFilter()));
        QFileDialog::accept();
    }
};

}  // namespace

FisierAles alege_cu_dialog(QWidget* parinte, const QString& titlu, const QString& propus,
                           const QStringList& filtre) {
    DialogSalvare dialog(parinte, titlu);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filtre);
    dialog.setDirectory(QFileInfo(propus).absolutePath());
    dialog.selectFile(QFileInfo(propus).fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return {dialog.selectedFiles().first(),
            static_cast<int>(std::max<qsizetype>(0, filtre.indexOf(dialog.selectedNameFilter())))};
}

void anunta_salvarea(QWidget* fereastra, const QString& cale) {
    auto* aviz =
        fereastra->findChild<QLabel*>(QStringLiteral("aviz_salvare"), Qt::FindDirectChildrenOnly);
    if (aviz == nullptr) {
        // A tool-tip window: above the window, takes no focus, no task-bar entry.
        aviz = new QLabel(fereastra, Qt::ToolTip);
        aviz->setObjectName(QStringLiteral("aviz_salvare"));
        aviz->setMargin(8);
        aviz->setFrameStyle(QFrame::Box | QFrame::Plain);
        aviz->setPalette(QToolTip::palette());
        aviz->setAutoFillBackground(true);
        auto* ascunde = new QTimer(aviz);
        ascunde->setObjectName(QStringLiteral("ascunde"));
        ascunde->setSingleShot(true);
        QObject::connect(ascunde, &QTimer::timeout, aviz, &QWidget::hide);
    }
    aviz->setText(QStringLiteral("Salvat: „%1”").arg(QDir::toNativeSeparators(cale)));
    aviz->setAccessibleName(aviz->text());
    aviz->adjustSize();
    const QRect r = fereastra->geometry();
    aviz->move(r.left() + (r.width() - aviz->width()) / 2, r.bottom() - aviz->height() - 16);
    aviz->show();
    aviz->findChild<QTimer*>(QStringLiteral("ascunde"))->start(6000);
}

void ascunde_anuntul(QWidget* fereastra) {
    if (auto* aviz = fereastra->findChild<QLabel*>(QStringLiteral("aviz_salvare"),
                                                   Qt::FindDirectChildrenOnly))
        aviz->hide();
}

}  // namespace olmera
