#include "ui/tiparire/dialog_salvare.hpp"

#include <pwd.h>
#include <unistd.h>

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QToolTip>

#include "core/oferta.hpp"
#include "prezentare/model_oferta.hpp"
#include "ui/fereastra/texte_qt.hpp"

namespace olmera {

namespace {

const QString cheie_dosar = QStringLiteral("salvare/ultimul_dosar");

bool e_dosar(const QString& cale) {
    return !cale.isEmpty() && QFileInfo(cale).isDir();
}

}  // namespace

QString extensie_filtru(const QString& filtru) {
    return extensii_filtru(filtru).value(0);
}

QStringList extensii_filtru(const QString& filtru) {
    static const QRegularExpression model(QStringLiteral("\\*\\.([^) ]+)"));
    const QString modele = filtru.section(u'(', -1);
    QStringList extensii;
    for (auto it = model.globalMatch(modele); it.hasNext();) extensii << it.next().captured(1);
    return extensii;
}

QString cu_extensia_filtrului(const QString& cale, const QString& filtru) {
    const QStringList extensii = extensii_filtru(filtru);
    if (cale.isEmpty() || extensii.isEmpty()) return cale;
    const QString nume = QFileInfo(cale).fileName();
    for (const QString& e : extensii)
        if (nume.endsWith(u'.' + e, Qt::CaseInsensitive)) return cale;
    return cale + u'.' + extensii.first();
}

QString nume_propus(const CifreOferta& o, const QDateTime& cand, const QString& extensie) {
    const QDate zi = cand.date();
    const QTime ora = cand.time();
    const Moment moment{.an = zi.year(),
                        .luna = zi.month(),
                        .zi = zi.day(),
                        .ora = ora.hour(),
                        .minut = ora.minute()};
    return qs(radacina_nume_fisier(o.intrari, moment)) + u'.' + extensie;
}

QString dosar_acasa() {
    // QDir::homePath() is HOME, or "/" when HOME is unset or empty.
    const QString acasa = QDir::homePath();
    if (acasa != QDir::rootPath() && e_dosar(acasa)) return QDir::cleanPath(acasa);
    if (const passwd* cont = ::getpwuid(::getuid()); cont != nullptr && cont->pw_dir != nullptr) {
        const QString din_cont = QFile::decodeName(cont->pw_dir);
        if (e_dosar(din_cont)) return QDir::cleanPath(din_cont);
    }
    return {};
}

QString dosar_de_pornire(const QString& ultimul) {
    if (e_dosar(ultimul)) return QDir::cleanPath(ultimul);
    QString acasa = dosar_acasa();
    if (acasa.isEmpty()) return QDir::rootPath();
    const QDir dir(acasa);
    for (const QString& documente : {QStringLiteral("Documente"), QStringLiteral("Documents")})
        if (e_dosar(dir.filePath(documente))) return dir.filePath(documente);
    return acasa;
}

QString fisier_setari() {
    // The toolkit gives XDG_CONFIG_HOME where it is set, else HOME's .config,
    // "/.config" when HOME is unset or empty. Only that last form is built
    // from HOME alone, and it is replaced by the home the dialog uses.
    const QString din_mediu =
        QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    QString config = din_mediu;
    // A relative XDG_CONFIG_HOME is to be ignored, as the XDG rules say.
    if (!QDir::isAbsolutePath(din_mediu) ||
        din_mediu == QDir::cleanPath(QDir::homePath() + QStringLiteral("/.config"))) {
        const QString acasa = dosar_acasa();
        if (acasa.isEmpty()) return {};
        config = acasa + QStringLiteral("/.config");
    }
    return QDir::cleanPath(config + QStringLiteral("/olmera/olmera.conf"));
}

QString ultimul_dosar() {
    const QString fisier = fisier_setari();
    if (fisier.isEmpty()) return {};
    // Named by path: the native format's user path is taken from the toolkit
    // (fara_starea_dialogurilor), and the INI format would name it ".ini".
    return QSettings(fisier, QSettings::IniFormat).value(cheie_dosar).toString();
}

void tine_minte_dosarul(const QString& dosar) {
    const QString fisier = fisier_setari();
    if (fisier.isEmpty()) return;
    QSettings s(fisier, QSettings::IniFormat);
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
// is added before the dialog asks about replacing a file. The toolkit's own
// default suffix would be added only to a name without a dot.
class DialogSalvare : public QFileDialog {
  public:
    using QFileDialog::QFileDialog;
    void accept() override {
        auto* caseta = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        const QStringList alese = selectedFiles();
        if (caseta != nullptr && alese.size() == 1 && !QFileInfo(alese.first()).isDir()) {
            const QString tastat = caseta->text();
            const QString cu = cu_extensia_filtrului(tastat, selectedNameFilter());
            if (cu != tastat) caseta->setText(cu);
        }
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
