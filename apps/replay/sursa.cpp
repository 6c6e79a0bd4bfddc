#include "sursa.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace olmera {

// The file is read through its descriptor: a stream would hide why it failed
// (a folder opens like a file and only its reading fails).
Sursa citeste_sursa(const std::string& cale) {
    Sursa s;
    const bool standard = cale == "-";
    s.nume = standard ? "<stdin>" : cale;
    const int fd = standard ? STDIN_FILENO : ::open(cale.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        s.eroare = std::strerror(errno);
        return s;
    }
    std::array<char, 65536> bloc{};
    for (;;) {
        const ssize_t citit = ::read(fd, bloc.data(), bloc.size());
        if (citit > 0) {
            s.text.append(bloc.data(), static_cast<std::size_t>(citit));
        } else if (citit == 0) {
            break;
        } else if (errno != EINTR) {
            s.eroare = std::strerror(errno);
            break;
        }
    }
    if (!standard) ::close(fd);
    return s;
}

}  // namespace olmera
