// Measures putere_reala against MPFR over many random arguments of the
// engine's range, next to the C library's pow for comparison: the worst error
// in ulps and how many results are not the correctly rounded double.
// Usage: real_power_accuracy [COUNT [SEED]]   (default 1000000 arguments, seed 1)
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "numeric/putere_reala.hpp"
#include "putere_argumente.hpp"

namespace {

struct Masura {
    double cea_mai_mare = 0;
    long nerotunjite_corect = 0;
    olmera::test::ArgumentePutere unde{};

    void adauga(olmera::test::ArgumentePutere a, double obtinut) {
        const auto ref = olmera::test::referinta(a, obtinut);
        if (obtinut != ref.corect) ++nerotunjite_corect;
        if (ref.eroare_ulp > cea_mai_mare) {
            cea_mai_mare = ref.eroare_ulp;
            unde = a;
        }
    }
    void arata(const char* nume, long n) const {
        std::printf("%-13s worst %.9f ulp (at %.17g ^ %.17g), not correctly rounded %ld of %ld\n",
                    nume, cea_mai_mare, unde.baza, unde.exponent, nerotunjite_corect, n);
    }
};

}  // namespace

int main(int argc, char** argv) {
    const long n = argc > 1 ? std::atol(argv[1]) : 1000000;
    std::mt19937_64 g(argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1);
    Masura proprie;
    Masura biblioteca_c;
    for (long i = 0; i < n; ++i) {
        const auto a = olmera::test::argument_aleator(g);
        proprie.adauga(a, olmera::putere_reala(a.baza, a.exponent));
        biblioteca_c.adauga(a, std::pow(a.baza, a.exponent));
    }
    proprie.arata("putere_reala", n);
    biblioteca_c.arata("C pow", n);
    return 0;
}
