#include "sursa.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ios>

namespace olmera {

// The file is read through its descriptor: a stream would hide why it failed
// (a folder opens like a file and only its reading fails).
Sursa::Sursa(const std::string& cale)
    : nume_(cale == "-" ? "<stdin>" : cale), standard_(cale == "-") {
    fd_ = standard_ ? STDIN_FILENO : ::open(cale.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) eroare_ = std::strerror(errno);
}

Sursa::~Sursa() {
    if (!standard_ && fd_ >= 0) ::close(fd_);
}

Sursa::int_type Sursa::underflow() {
    if (fd_ < 0) return traits_type::eof();
    for (;;) {
        const ssize_t citit = ::read(fd_, bloc_.data(), bloc_.size());
        if (citit > 0) {
            setg(bloc_.data(), bloc_.data(), bloc_.data() + citit);
            return traits_type::to_int_type(bloc_[0]);
        }
        if (citit == 0) return traits_type::eof();
        if (errno != EINTR) {
            eroare_ = std::strerror(errno);
            throw std::ios_base::failure(eroare_);
        }
    }
}

}  // namespace olmera
