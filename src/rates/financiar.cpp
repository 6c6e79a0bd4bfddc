#include "rates/financiar.hpp"

#include <boost/math/tools/roots.hpp>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "numeric/putere_reala.hpp"

namespace olmera {

double npv(double rate, std::span<const double> values) {
    // (1 + rate)^(j + 1) for j = 0, 1, ... in turn, each as putere_reala gives it.
    PuteriSuccesive putere(1 + rate);
    double suma = 0;
    for (const double v : values) suma += v / putere.urmatoarea();
    return suma;
}

namespace {

// npv as a function of the rate, with its derivative, for the solvers.
class Van {
  public:
    explicit Van(std::span<const double> values) : values_(values) {}
    double operator()(double rate) const { return npv(rate, values_); }
    double derivative(double rate) const {
        PuteriSuccesive putere(1 + rate);
        putere.urmatoarea();  // the powers start at 2 here
        double suma = 0;
        for (std::size_t j = 0; j < values_.size(); ++j) {
            const auto k = static_cast<double>(j + 1);
            suma -= k * values_[j] / putere.urmatoarea();
        }
        return suma;
    }

  private:
    std::span<const double> values_;
};

bool are_schimbare_de_semn(std::span<const double> values) {
    bool pozitiv = false;
    bool negativ = false;
    for (double v : values) {
        pozitiv = pozitiv || v > 0;
        negativ = negativ || v < 0;
    }
    return pozitiv && negativ;
}

std::optional<double> newton(const Van& f, double start) {
    constexpr int pasi_maximi = 100;
    double r = start;
    for (int i = 0; i < pasi_maximi; ++i) {
        const double y = f(r);
        if (y == 0) return r;
        const double d = f.derivative(r);
        if (d == 0 || !std::isfinite(d) || !std::isfinite(y)) return std::nullopt;
        const double urmator = r - y / d;
        if (!(urmator > -1) || !std::isfinite(urmator)) return std::nullopt;
        // Converged once the step no longer moves the rate beyond rounding.
        if (std::fabs(urmator - r) <=
            4 * std::numeric_limits<double>::epsilon() * std::fabs(urmator))
            return urmator;
        r = urmator;
    }
    return std::nullopt;
}

// The solver's errors as NaN rather than exceptions: a bracket handed to it
// always holds a sign change, so none is expected, and the library's own
// exceptions word their messages through iostreams, which would bring the
// whole of the standard library's locale support into the web page's module.
using ErorileCaNaN = boost::math::policies::policy<
    boost::math::policies::domain_error<boost::math::policies::errno_on_error>,
    boost::math::policies::evaluation_error<boost::math::policies::errno_on_error>>;

// Falls back to bracketing when Newton wanders off: finds a sign change on a
// ladder of rates above -1, then narrows it to the last bit.
std::optional<double> incadrare(const Van& f) {
    static constexpr double treapta[] = {-0.999, -0.99, -0.9, -0.5, -0.2, 0,   0.05, 0.1, 0.2,
                                         0.5,    1,     2,    5,    10,   100, 1e3,  1e4};
    double a = treapta[0];
    double fa = f(a);
    for (std::size_t i = 1; i < std::size(treapta); ++i) {
        const double b = treapta[i];
        const double fb = f(b);
        if (std::isfinite(fa) && std::isfinite(fb) && (fa < 0) != (fb < 0)) {
            std::uintmax_t pasi = 200;
            const auto [jos, sus] = boost::math::tools::toms748_solve(
                f, a, b, fa, fb,
                boost::math::tools::eps_tolerance<double>(std::numeric_limits<double>::digits),
                pasi, ErorileCaNaN{});
            const double r = jos + (sus - jos) / 2;
            if (!std::isfinite(r)) return std::nullopt;
            return r;
        }
        a = b;
        fa = fb;
    }
    return std::nullopt;
}

}  // namespace

std::optional<double> irr(std::span<const double> values, double guess) {
    if (!are_schimbare_de_semn(values)) return std::nullopt;
    const Van f(values);
    if (auto r = newton(f, guess)) return r;
    return incadrare(f);
}

}  // namespace olmera
