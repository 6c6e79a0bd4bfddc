// Saving a file where the target is something other than a plain new file:
// a device, a FIFO, a link, a protected file, a file of another user, a long
// name, a read-only folder, and a save killed halfway. Each case once broke
// a file or lost the reason.
#include "ui/salvare/salvare.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <functional>

#include "ui/salvare/motiv_sistem.hpp"

namespace olmera {

namespace {

constexpr uid_t nobody = 65534;

QByteArray citeste(const QString& cale) {
    QFile f(cale);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

bool scrie(const QString& cale, const QByteArray& continut) {
    QFile f(cale);
    return f.open(QIODevice::WriteOnly) && f.write(continut) == continut.size();
}

// The entries of a folder, hidden ones included.
QStringList intrari(const QString& dosar) {
    return QDir(dosar).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

mode_t tip(const QString& cale) {
    struct stat st {};
    return ::lstat(QFile::encodeName(cale).constData(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

// A name of the form the program gives its temporary files.
QString nume_temporar_de_proba(const char* litere) {
    return QString::fromLatin1(prefix_temporar) + QString::fromLatin1(litere) +
           QString::fromLatin1(sufix_temporar);
}

// Runs `f` in a child process as the user nobody; its message comes back
// through a pipe. False where no such child can be made.
bool ca_nobody(const std::function<QString()>& f, QString& mesaj) {
    if (::geteuid() != 0) return false;
    int teava[2];
    if (::pipe(teava) != 0) return false;
    const pid_t copil = ::fork();
    if (copil == 0) {
        ::close(teava[0]);
        if (::setgid(nobody) != 0 || ::setuid(nobody) != 0) ::_exit(3);
        const QByteArray m = f().toUtf8();
        if (::write(teava[1], m.constData(), static_cast<std::size_t>(m.size())) < 0) ::_exit(4);
        ::_exit(0);
    }
    ::close(teava[1]);
    QByteArray m;
    char bucata[256];
    ssize_t n = 0;
    while ((n = ::read(teava[0], bucata, sizeof bucata)) > 0) m.append(bucata, n);
    ::close(teava[0]);
    int stare = 0;
    ::waitpid(copil, &stare, 0);
    mesaj = QString::fromUtf8(m);
    return WIFEXITED(stare) && WEXITSTATUS(stare) == 0;
}

}  // namespace

class SalvareTest : public QObject {
    Q_OBJECT

  private slots:
    void targets_data();
    void targets();
    void keeps_mode_and_owner_data();
    void keeps_mode_and_owner();
    void write_protected();
    void long_name();
    void read_only_folder();
    void system_reasons();
    void killed_while_writing();
    void killed_at_random();
    void others_files_data();
    void others_files();
};

void SalvareTest::targets_data() {
    QTest::addColumn<QString>("fel");
    QTest::addColumn<QString>("eroare");  // part of the reason; empty: saved
    QTest::newRow("new file") << "nou"
                              << "";
    QTest::newRow("existing file") << "fisier"
                                   << "";
    QTest::newRow("link to a file") << "legatura"
                                    << "";
    QTest::newRow("device") << "dispozitiv"
                            << "";
    QTest::newRow("FIFO") << "fifo"
                          << "conductă (FIFO)";
    QTest::newRow("link loop") << "bucla"
                               << "buclă de legături";
    QTest::newRow("folder") << "dosar"
                            << "este un dosar";
    QTest::newRow("dangling link") << "legatura_moarta"
                                   << "nu există";
}

// The target keeps what it is: a device or a FIFO is never turned into a
// regular file, a link stays a link to the file it named.
void SalvareTest::targets() {
    QFETCH(QString, fel);
    QFETCH(QString, eroare);
    QTemporaryDir dir;
    const QString tinta = dir.filePath(QStringLiteral("oferta.pdf"));
    const QString fisier = dir.filePath(QStringLiteral("fisier.pdf"));
    const QByteArray cale = QFile::encodeName(tinta);
    QVERIFY(scrie(fisier, "vechi"));
    if (fel == QLatin1String("fisier")) QVERIFY(scrie(tinta, "vechi"));
    if (fel == QLatin1String("legatura")) QVERIFY(QFile::link(fisier, tinta));
    if (fel == QLatin1String("legatura_moarta"))
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("lipsa")), tinta));
    if (fel == QLatin1String("dispozitiv") &&
        ::mknod(cale.constData(), S_IFCHR | 0666, ::makedev(1, 3)) != 0)  // as /dev/null
        QSKIP("no device node can be made here (root only)");
    if (fel == QLatin1String("fifo")) QCOMPARE(::mkfifo(cale.constData(), 0644), 0);
    if (fel == QLatin1String("bucla")) {
        QVERIFY(QFile::link(tinta, dir.filePath(QStringLiteral("b"))));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("b")), tinta));
    }
    if (fel == QLatin1String("dosar"))
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("oferta.pdf")));
    const mode_t inainte = tip(tinta);
    const QStringList intrari_inainte = intrari(dir.path());

    const auto rezultat = salveaza_sigur(tinta, QByteArray("nou"));
    if (eroare.isEmpty()) {
        QVERIFY2(!rezultat, qPrintable(rezultat.value_or(QString())));
    } else {
        QVERIFY(rezultat);
        QVERIFY2(rezultat->contains(eroare), qPrintable(*rezultat));
    }
    if (fel != QLatin1String("nou")) QCOMPARE(tip(tinta), inainte);
    QStringList dupa = intrari(dir.path());
    if (fel == QLatin1String("nou")) dupa.removeAll(QStringLiteral("oferta.pdf"));
    QCOMPARE(dupa, intrari_inainte);  // nothing left beside
    if (fel == QLatin1String("legatura"))
        QCOMPARE(citeste(fisier), QByteArray("nou"));
    else
        QCOMPARE(citeste(fisier), QByteArray("vechi"));
    if (fel == QLatin1String("nou") || fel == QLatin1String("fisier"))
        QCOMPARE(citeste(tinta), QByteArray("nou"));
}

void SalvareTest::keeps_mode_and_owner_data() {
    QTest::addColumn<int>("mod");
    QTest::addColumn<bool>("alt_utilizator");  // owned by nobody (needs root)
    QTest::newRow("read-only 444") << 0444 << false;
    QTest::newRow("private 600") << 0600 << false;
    QTest::newRow("group 640") << 0640 << false;
    QTest::newRow("another user's 600") << 0600 << true;
    QTest::newRow("another user's 664") << 0664 << true;
}

// A replaced file keeps its mode, owner and group.
void SalvareTest::keeps_mode_and_owner() {
    QFETCH(int, mod);
    QFETCH(bool, alt_utilizator);
    QTemporaryDir dir;
    const QString tinta = dir.filePath(QStringLiteral("oferta.pdf"));
    const QByteArray cale = QFile::encodeName(tinta);
    QVERIFY(scrie(tinta, "vechi"));
    if (alt_utilizator && ::chown(cale.constData(), nobody, nobody) != 0)
        QSKIP("the file cannot be given to another user (root only)");
    QCOMPARE(::chmod(cale.constData(), static_cast<mode_t>(mod)), 0);
    struct stat inainte {};
    QCOMPARE(::stat(cale.constData(), &inainte), 0);
    if ((mod & 0200) == 0 && ::geteuid() != 0) QSKIP("only root replaces a protected file");

    const auto eroare = salveaza_sigur(tinta, QByteArray("nou"));
    QVERIFY2(!eroare, qPrintable(eroare.value_or(QString())));
    struct stat dupa {};
    QCOMPARE(::stat(cale.constData(), &dupa), 0);
    QCOMPARE(dupa.st_mode & 07777, inainte.st_mode & 07777);
    QCOMPARE(dupa.st_uid, inainte.st_uid);
    QCOMPARE(dupa.st_gid, inainte.st_gid);
    QCOMPARE(citeste(tinta), QByteArray("nou"));
}

// A user who may not write the file is told so, although the folder would
// let a rename replace it.
void SalvareTest::write_protected() {
    QTemporaryDir dir;
    const QString tinta = dir.filePath(QStringLiteral("oferta.pdf"));
    const QByteArray cale = QFile::encodeName(tinta);
    QVERIFY(scrie(tinta, "vechi"));
    QString mesaj;
    if (::geteuid() == 0) {
        // The folder and the file are nobody's, the file without write bits.
        QCOMPARE(::chown(QFile::encodeName(dir.path()).constData(), nobody, nobody), 0);
        QCOMPARE(::chown(cale.constData(), nobody, nobody), 0);
        QCOMPARE(::chmod(cale.constData(), 0444), 0);
        QVERIFY(ca_nobody(
            [&] { return salveaza_sigur(tinta, QByteArray("nou")).value_or(QStringLiteral("-")); },
            mesaj));
    } else {
        QCOMPARE(::chmod(cale.constData(), 0444), 0);
        mesaj = salveaza_sigur(tinta, QByteArray("nou")).value_or(QStringLiteral("-"));
    }
    QCOMPARE(mesaj, QStringLiteral("fișierul este protejat la scriere"));
    QCOMPARE(citeste(tinta), QByteArray("vechi"));
    QCOMPARE(intrari(dir.path()), QStringList{QStringLiteral("oferta.pdf")});
}

// The temporary file's name fits wherever the target's does; a name too long
// for the system is named so.
void SalvareTest::long_name() {
    QTemporaryDir dir;
    const QString lung = dir.filePath(QString(245, QLatin1Char('o')) + QStringLiteral(".pdf"));
    QVERIFY(scrie(lung, "vechi"));  // 249 bytes: the system takes it
    const auto eroare = salveaza_sigur(lung, QByteArray("nou"));
    QVERIFY2(!eroare, qPrintable(eroare.value_or(QString())));
    QCOMPARE(citeste(lung), QByteArray("nou"));

    const QString prea_lung = dir.filePath(QString(252, QLatin1Char('o')) + QStringLiteral(".pdf"));
    QCOMPARE(salveaza_sigur(prea_lung, QByteArray("nou")),
             std::optional(QStringLiteral("numele fișierului este prea lung")));
    QCOMPARE(intrari(dir.path()).size(), 1);
}

// A folder that cannot be written: the reason in Romanian. Root writes
// anywhere, so for root the folder is a file system mounted read-only.
void SalvareTest::read_only_folder() {
    QTemporaryDir dir;
    const QByteArray cale = QFile::encodeName(dir.path());
    QString asteptat = QStringLiteral("permisiune refuzată");
    bool montat = false;
    if (::geteuid() == 0) {
        if (::mount("tmpfs", cale.constData(), "tmpfs", MS_RDONLY, "size=16k") != 0)
            QSKIP("no file system can be mounted here");
        montat = true;
        asteptat = QStringLiteral("sistemul de fișiere poate fi doar citit");
    } else {
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    }
    const auto eroare = salveaza_sigur(dir.filePath(QStringLiteral("oferta.pdf")), "nou");
    if (montat) ::umount(cale.constData());
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(eroare, std::optional(asteptat));
}

// The common reasons read in Romanian; the rest keep the system's words.
void SalvareTest::system_reasons() {
    for (const int cod : {EROFS, ENOSPC, EACCES, ENOENT, EISDIR, ENAMETOOLONG, EPERM, EFBIG}) {
        const QString motiv = motiv_sistem(cod);
        QVERIFY2(motiv != QString::fromLocal8Bit(std::strerror(cod)), qPrintable(motiv));
        QVERIFY2(!motiv.contains(QLatin1String("Unknown")), qPrintable(motiv));
    }
    QCOMPARE(motiv_sistem(EXDEV), QString::fromLocal8Bit(std::strerror(EXDEV)));
}

// A save killed while it writes leaves the old file and nothing else: the
// file being written has no name yet.
void SalvareTest::killed_while_writing() {
    QTemporaryDir dir;
    const QString tinta = dir.filePath(QStringLiteral("oferta.pdf"));
    QVERIFY(scrie(tinta, "vechi"));
    int teava[2];
    QCOMPARE(::pipe(teava), 0);
    const pid_t copil = ::fork();
    if (copil == 0) {
        salveaza_sigur(tinta, [&](QIODevice& d) {
            d.write(QByteArray(1 << 20, 'n'));
            if (::write(teava[1], "x", 1) != 1) ::_exit(1);
            ::pause();
        });
        ::_exit(1);
    }
    char semn = 0;
    QCOMPARE(::read(teava[0], &semn, 1), ssize_t{1});
    ::kill(copil, SIGKILL);
    ::waitpid(copil, nullptr, 0);
    ::close(teava[0]);
    ::close(teava[1]);
    QCOMPARE(citeste(tinta), QByteArray("vechi"));
    QCOMPARE(intrari(dir.path()), QStringList{QStringLiteral("oferta.pdf")});
}

// Killed at random moments, a save leaves the old file or the new one,
// whole. The instant between naming the written file and moving it over the
// target (the system has no single call for both) can leave it beside the
// target; the next save into that folder removes it.
void SalvareTest::killed_at_random() {
    QTemporaryDir dir;
    const QString tinta = dir.filePath(QStringLiteral("oferta.pdf"));
    constexpr qsizetype marime = 1 << 20;
    QVERIFY(scrie(tinta, QByteArray(marime, 'a')));
    int ramase = 0;
    for (int runda = 0; runda < 40; ++runda) {
        const pid_t copil = ::fork();
        if (copil == 0) {
            for (char c = 'b';; c = c == 'z' ? 'b' : static_cast<char>(c + 1))
                if (salveaza_sigur(tinta, QByteArray(marime, c))) ::_exit(1);
        }
        QTest::qSleep(static_cast<int>(QRandomGenerator::global()->bounded(2, 30)));
        ::kill(copil, SIGKILL);
        int stare = 0;
        ::waitpid(copil, &stare, 0);
        QVERIFY2(WIFSIGNALED(stare), "the saving child stopped by itself");
        const QByteArray acum = citeste(tinta);
        QCOMPARE(acum.size(), marime);
        QCOMPARE(acum.count(acum.at(0)), marime);  // one version, whole
        ramase += static_cast<int>(intrari(dir.path()).size()) - 1;
    }
    qInfo("temporary files left by 40 kills, before the next save: %d", ramase);
    QVERIFY(!salveaza_sigur(tinta, QByteArray("ultima")));
    QCOMPARE(intrari(dir.path()), QStringList{QStringLiteral("oferta.pdf")});
}

void SalvareTest::others_files_data() {
    QTest::addColumn<QString>("nume");
    QTest::addColumn<QString>("fel");  // fisier, dosar, legatura, doua_nume, blocat
    QTest::addColumn<bool>("alt_utilizator");
    QTest::addColumn<bool>("sters");  // removed as a killed save's leftover
    const QString temporar = nume_temporar_de_proba("k3v9q0x2m7ab");
    QTest::newRow("the old pattern, the user's notes") << ".olmabcdef"
                                                       << "fisier" << false << false;
    QTest::newRow("the old pattern, another user's") << ".olm123456"
                                                     << "fisier" << true << false;
    QTest::newRow("the old pattern, a folder") << ".olmqwerty"
                                               << "dosar" << false << false;
    QTest::newRow("the pattern, another user's") << temporar << "fisier" << true << false;
    QTest::newRow("the pattern, a folder") << temporar << "dosar" << false << false;
    QTest::newRow("the pattern, a link") << temporar << "legatura" << false << false;
    QTest::newRow("the pattern, a second name of a file")
        << temporar << "doua_nume" << false << false;
    QTest::newRow("the pattern, held by a live save") << temporar << "blocat" << false << false;
    QTest::newRow("the pattern, capitals")
        << nume_temporar_de_proba("K3V9Q0X2M7AB") << "fisier" << false << false;
    QTest::newRow("the pattern, too short")
        << nume_temporar_de_proba("k3v9q0") << "fisier" << false << false;
    QTest::newRow("a leftover: the pattern, the user's, unlocked")
        << temporar << "fisier" << false << true;
}

// A save removes nothing it did not make: of the files named like its
// temporary files only a leftover of a killed save of the same user, which
// no save holds, goes. Once any file of the old form ".olm" + 6 went, the
// agent's own notes and, for root, other users' files.
void SalvareTest::others_files() {
    QFETCH(QString, nume);
    QFETCH(QString, fel);
    QFETCH(bool, alt_utilizator);
    QFETCH(bool, sters);
    QTemporaryDir dir;
    const QString momeala = dir.filePath(nume);
    const QByteArray cale = QFile::encodeName(momeala);
    const QString notite = dir.filePath(QStringLiteral("notite.txt"));
    QVERIFY(scrie(notite, "notite"));
    if (fel == QLatin1String("dosar")) {
        QVERIFY(QDir(dir.path()).mkdir(nume));
    } else if (fel == QLatin1String("legatura")) {
        QVERIFY(QFile::link(notite, momeala));
    } else if (fel == QLatin1String("doua_nume")) {
        QCOMPARE(::link(QFile::encodeName(notite).constData(), cale.constData()), 0);
    } else {
        QVERIFY(scrie(momeala, "notite"));
    }
    if (alt_utilizator && ::chown(cale.constData(), nobody, nobody) != 0)
        QSKIP("the file cannot be given to another user (root only)");
    // A save still writing holds its temporary file locked, here in a child
    // process as another save would.
    pid_t tinator = -1;
    int teava[2] = {-1, -1};
    if (fel == QLatin1String("blocat")) {
        QCOMPARE(::pipe(teava), 0);
        tinator = ::fork();
        if (tinator == 0) {
            const int fd = ::open(cale.constData(), O_RDONLY);
            if (fd < 0 || ::flock(fd, LOCK_EX) != 0 || ::write(teava[1], "x", 1) != 1) ::_exit(1);
            ::pause();
            ::_exit(0);
        }
        char semn = 0;
        QCOMPARE(::read(teava[0], &semn, 1), ssize_t{1});
    }
    QStringList asteptat = intrari(dir.path());
    asteptat << QStringLiteral("oferta.pdf");
    if (sters) asteptat.removeAll(nume);
    asteptat.sort();

    const auto eroare = salveaza_sigur(dir.filePath(QStringLiteral("oferta.pdf")), "nou");
    if (tinator > 0) {
        ::kill(tinator, SIGKILL);
        ::waitpid(tinator, nullptr, 0);
        ::close(teava[0]);
        ::close(teava[1]);
    }
    QVERIFY2(!eroare, qPrintable(eroare.value_or(QString())));
    QCOMPARE(intrari(dir.path()), asteptat);
    QCOMPARE(citeste(notite), QByteArray("notite"));
    if (!sters && fel != QLatin1String("dosar")) QCOMPARE(citeste(momeala), QByteArray("notite"));
}

}  // namespace olmera

QTEST_GUILESS_MAIN(olmera::SalvareTest)
#include "salvare_test.moc"
