// Where the replay's script comes from: a file, or standard input, read a
// block at a time so that a script of any length takes little memory.
#pragma once

#include <array>
#include <streambuf>
#include <string>

namespace olmera {

class Sursa : public std::streambuf {
  public:
    // The file at `cale`, or standard input for "-".
    explicit Sursa(const std::string& cale);
    ~Sursa() override;
    Sursa(const Sursa&) = delete;
    Sursa& operator=(const Sursa&) = delete;

    // As messages name it: the path given, or <stdin>.
    const std::string& nume() const { return nume_; }
    // The system's reason when it could not be opened or read; empty until then.
    const std::string& eroare() const { return eroare_; }

  protected:
    // A failed read throws, which the stream reading it turns into its bad
    // state: the line half read is never taken for a whole one.
    int_type underflow() override;

  private:
    std::string nume_;
    std::string eroare_;
    int fd_ = -1;
    bool standard_ = false;
    std::array<char, 65536> bloc_{};
};

}  // namespace olmera
