// The checks an offer can fail, as the calculation made them: each with the
// limit it was held to. Every text about them (the window's legacy messages,
// the reasons an offer is not handed out) is rendered from these, so no two
// texts can disagree about what failed or where the limit lay.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace olmera {

// In the order their reasons are stated; the last stays last (numar_verificari).
enum class Verificare : std::uint8_t {
    durata_peste_maxim,    // limit: the longest duration, months
    durata_sub_minim,      // limit: the shortest duration, months
    durata_fractionara,    // no schedule repays part of a month
    finantat_peste_maxim,  // limit: the largest financed part, RON
    finantat_sub_minim,    // limit: the smallest financed part, RON
    bunuri_sub_prag_dae,   // limit: the goods must be above it to have a DAE, RON
    dae_necalculabila,     // the DAE could not be had
    cifre_nefinite,        // a figure beyond the range of the computer's numbers
};
inline constexpr std::size_t numar_verificari =
    static_cast<std::size_t>(Verificare::cifre_nefinite) + 1;

// The failed checks of one offer; none failed: the offer may be handed out.
class Abateri {
  public:
    void adauga(Verificare v, double limita = 0) { limite_[index(v)] = limita; }
    bool are(Verificare v) const { return limite_[index(v)].has_value(); }
    // The limit the failed check used; 0 for checks without one.
    double limita(Verificare v) const { return limite_[index(v)].value_or(0); }
    bool goale() const {
        for (const auto& l : limite_)
            if (l) return false;
        return true;
    }
    // Each failed check with its limit, in the order of Verificare.
    template <class F>
    void pentru_fiecare(F&& f) const {
        for (std::size_t i = 0; i < numar_verificari; ++i)
            if (limite_[i]) f(static_cast<Verificare>(i), *limite_[i]);
    }
    bool operator==(const Abateri&) const = default;

  private:
    static std::size_t index(Verificare v) { return static_cast<std::size_t>(v); }
    // By Verificare: set when the check failed, to the limit it used.
    std::array<std::optional<double>, numar_verificari> limite_{};
};

}  // namespace olmera
