#include "ui/salvare/salvare.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QIODevice>
#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "ui/salvare/motiv_sistem.hpp"

namespace olmera {

namespace {

// A file descriptor closed with its scope.
class Descriptor {
  public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }

  private:
    int fd_;
};

// The writer's device: collects what is written and passes it to the file
// in large blocks, remembering the system's first error (QFile would give
// only its English text).
class IesireFisier : public QIODevice {
  public:
    explicit IesireFisier(int fd) : fd_(fd) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    // Writes what is left; the system's error, or 0.
    int termina() {
        goleste();
        return eroare_;
    }

  protected:
    qint64 readData(char* /*date*/, qint64 /*n*/) override { return -1; }
    qint64 writeData(const char* date, qint64 n) override {
        if (eroare_ != 0) return -1;
        tampon_.append(date, static_cast<qsizetype>(n));
        if (tampon_.size() >= bloc) goleste();
        return eroare_ != 0 ? -1 : n;
    }

  private:
    static constexpr qsizetype bloc = 1 << 16;
    void goleste() {
        const char* p = tampon_.constData();
        qsizetype rest = tampon_.size();
        while (rest > 0 && eroare_ == 0) {
            const ssize_t scris = ::write(fd_, p, static_cast<std::size_t>(rest));
            if (scris < 0) {
                if (errno != EINTR) eroare_ = errno;
                continue;
            }
            p += scris;
            rest -= scris;
        }
        tampon_.clear();
    }
    int fd_;
    int eroare_ = 0;
    QByteArray tampon_;
};

// What the target is, when it is not a file that may be replaced.
std::optional<QString> tip_refuzat(mode_t mod) {
    if (S_ISDIR(mod)) return motiv_sistem(EISDIR);
    if (S_ISFIFO(mod)) return (QStringLiteral("nu este un fișier obișnuit, ci o conductă (FIFO)"));
    if (S_ISSOCK(mod)) return (QStringLiteral("nu este un fișier obișnuit, ci un socket"));
    if (S_ISBLK(mod))
        return (QStringLiteral("nu este un fișier obișnuit, ci un dispozitiv de stocare"));
    if (!S_ISREG(mod) && !S_ISCHR(mod)) return (QStringLiteral("nu este un fișier obișnuit"));
    return std::nullopt;
}

int scrie_tot(int fd, const std::function<void(QIODevice&)>& scrie) {
    IesireFisier iesire(fd);
    scrie(iesire);
    return iesire.termina();
}

// A device the user named: written in place, never replaced.
std::optional<QString> scrie_in_loc(const QByteArray& cale,
                                    const std::function<void(QIODevice&)>& scrie) {
    const Descriptor fd(::open(cale.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY));
    if (!fd.valid()) return motiv_sistem(errno);
    if (const int e = scrie_tot(fd.get(), scrie)) return motiv_sistem(e);
    return std::nullopt;
}

// A fresh name for a temporary file: the program's name, a long random
// part and ".tmp", a name nobody gives a file of their own by chance.
std::string nume_temporar() {
    static constexpr std::string_view litere = "abcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937_64 aleator{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> litera(0, litere.size() - 1);
    std::string nume = prefix_temporar;
    for (std::size_t i = 0; i < litere_aleatoare; ++i) nume += litere[litera(aleator)];
    return nume + sufix_temporar;
}

bool e_temporar(std::string_view nume) {
    const std::string_view prefix = prefix_temporar;
    const std::string_view sufix = sufix_temporar;
    if (nume.size() != prefix.size() + litere_aleatoare + sufix.size() ||
        !nume.starts_with(prefix) || !nume.ends_with(sufix))
        return false;
    const std::string_view mijloc = nume.substr(prefix.size(), litere_aleatoare);
    return std::all_of(mijloc.begin(), mijloc.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
}

// The same file: `a` is what `nume` in `dosar` names now.
bool acelasi(int dosar, const char* nume, const struct stat& a) {
    struct stat b {};
    return ::fstatat(dosar, nume, &b, AT_SYMLINK_NOFOLLOW) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

// A save killed in the instant between naming its temporary file and moving
// it over the target leaves it behind. Only what is provably such a leftover
// goes: the program's name pattern, a plain file with no other name, the
// current user's own (root's too: never another user's file), and no lock
// on it (a live save holds one from creation on, see creeaza_temporar).
void sterge_ramasite(int dosar) {
    const int copie = ::openat(dosar, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (copie < 0) return;
    DIR* d = ::fdopendir(copie);
    if (d == nullptr) {
        ::close(copie);
        return;
    }
    while (const dirent* intrare = ::readdir(d)) {
        if (!e_temporar(intrare->d_name)) continue;
        const Descriptor fd(
            ::openat(dosar, intrare->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat st {};
        if (!fd.valid() || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) ||
            st.st_nlink != 1 || st.st_uid != ::geteuid())
            continue;
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) == 0 && acelasi(dosar, intrare->d_name, st))
            ::unlinkat(dosar, intrare->d_name, 0);
    }
    ::closedir(d);
}

// A temporary file in `dosar`: unnamed where the file system allows it
// (nothing to leave behind), else named. Locked for the cleaning above.
struct Temporar {
    int fd = -1;
    std::string nume;  // empty while unnamed
};

int creeaza_temporar(int dosar, Temporar& t) {
    t.fd = ::openat(dosar, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (t.fd >= 0) {
        ::flock(t.fd, LOCK_EX);
        return 0;
    }
    // Without unnamed files (an older file system, a network share).
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return errno;
    for (int incercare = 0;; ++incercare) {
        t.nume = nume_temporar();
        t.fd = ::openat(dosar, t.nume.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
        if (t.fd < 0) {
            if (errno != EEXIST || incercare > 100) return errno;
            continue;
        }
        // Another save's cleaning may have taken the new file for a leftover
        // before the lock was on it: then the name is gone, and another one
        // is tried.
        struct stat st {};
        ::flock(t.fd, LOCK_EX);
        if (::fstat(t.fd, &st) == 0 && acelasi(dosar, t.nume.c_str(), st)) return 0;
        ::close(t.fd);
        t.fd = -1;
        if (incercare > 100) return EEXIST;
    }
}

// Gives the unnamed file `nume`; fails with EEXIST where that name is taken.
int numeste(const Temporar& t, int dosar, const char* nume) {
    const std::string proc = "/proc/self/fd/" + std::to_string(t.fd);
    return ::linkat(AT_FDCWD, proc.c_str(), dosar, nume, AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
}

// Puts the written file in the target's place.
int inlocuieste(Temporar& t, int dosar, const char* tinta, bool exista) {
    if (t.nume.empty()) {
        // A new file appears whole under its name at once.
        if (!exista) {
            const int e = numeste(t, dosar, tinta);
            if (e != EEXIST) return e;
        }
        for (int incercare = 0;; ++incercare) {
            const std::string nume = nume_temporar();
            const int e = numeste(t, dosar, nume.c_str());
            if (e == 0) {
                t.nume = nume;
                break;
            }
            if (e != EEXIST || incercare > 100) return e;
        }
    }
    if (::renameat(dosar, t.nume.c_str(), dosar, tinta) != 0) return errno;
    t.nume.clear();
    return 0;
}

}  // namespace

std::optional<QString> salveaza_sigur(const QString& cale,
                                      const std::function<void(QIODevice&)>& scrie) {
    const QByteArray nume = QFile::encodeName(cale);
    if (nume.isEmpty()) return motiv_sistem(ENOENT);

    // What the name is now, links followed: a link keeps pointing where it
    // did, and its target is what gets replaced.
    struct stat st {};
    const bool exista = ::stat(nume.constData(), &st) == 0;
    if (!exista) {
        if (errno != ENOENT) return motiv_sistem(errno);
        struct stat legatura {};
        if (::lstat(nume.constData(), &legatura) == 0)
            return (QStringLiteral("legătura simbolică duce la un fișier care nu există"));
    }
    if (exista) {
        if (auto r = tip_refuzat(st.st_mode)) return r;
        if (S_ISCHR(st.st_mode)) return scrie_in_loc(nume, scrie);
        // The folder would let a rename replace it, but the owner said no.
        if (::faccessat(AT_FDCWD, nume.constData(), W_OK, AT_EACCESS) != 0)
            return errno == EACCES ? (QStringLiteral("fișierul este protejat la scriere"))
                                   : motiv_sistem(errno);
    }

    std::string tinta = nume.toStdString();
    if (exista) {
        std::array<char, PATH_MAX> real{};
        if (::realpath(nume.constData(), real.data()) == nullptr) return motiv_sistem(errno);
        tinta = real.data();
    }
    const std::size_t bara = tinta.rfind('/');
    const std::string dosar_cale =
        bara == std::string::npos ? "." : (bara == 0 ? "/" : tinta.substr(0, bara));
    const std::string baza = bara == std::string::npos ? tinta : tinta.substr(bara + 1);
    if (baza.empty()) return motiv_sistem(EISDIR);

    const Descriptor dosar(::open(dosar_cale.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dosar.valid()) return motiv_sistem(errno);
    sterge_ramasite(dosar.get());

    Temporar t;
    if (const int e = creeaza_temporar(dosar.get(), t)) return motiv_sistem(e);
    const Descriptor fisier(t.fd);
    const auto renunta = [&](int e) {
        if (!t.nume.empty()) ::unlinkat(dosar.get(), t.nume.c_str(), 0);
        return motiv_sistem(e);
    };
    if (exista) {
        // The replaced file keeps its mode; its owner and group where the
        // process may give them (root may; a user keeps at least the group
        // when it is one of theirs).
        if (::fchown(t.fd, st.st_uid, st.st_gid) != 0) {
            [[maybe_unused]] const int grup = ::fchown(t.fd, static_cast<uid_t>(-1), st.st_gid);
        }
        // After the owner: a change of owner drops the set-id bits.
        if (::fchmod(t.fd, st.st_mode & 07777) != 0) return renunta(errno);
    }
    if (const int e = scrie_tot(t.fd, scrie)) return renunta(e);
    if (::fsync(t.fd) != 0) return renunta(errno);
    if (const int e = inlocuieste(t, dosar.get(), baza.c_str(), exista)) return renunta(e);
    // The new name itself on disk, so a power cut does not bring back the old file.
    [[maybe_unused]] const int sincron = ::fsync(dosar.get());
    return std::nullopt;
}

std::optional<QString> salveaza_sigur(const QString& cale, const QByteArray& continut) {
    return salveaza_sigur(cale, [&](QIODevice& d) { d.write(continut); });
}

}  // namespace olmera
