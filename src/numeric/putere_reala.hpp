// Real powers computed by the engine itself, from additions, subtractions,
// multiplications and divisions only (no fused multiply-add): the result is
// the same double on every processor and in every build, where the C
// library's pow picks a different code path, and sometimes a different last
// bit, on processors with FMA.
#pragma once

namespace olmera {

// baza raised to exponent, rounded to the nearest double. Worked in
// double-double precision (about 104 bits): whole exponents by repeated
// squaring, checked to round surely, any other case as exp(exponent * log
// baza); nearly always the correctly rounded result, never more than half an
// ulp and a hair from it. The special values follow C's pow: x^0 = 1, 1^y = 1,
// a negative base only with a whole exponent, 0 and infinities by sign.
// Results in the subnormal range may be off by one ulp.
double putere_reala(double baza, double exponent);

// The powers baza^1, baza^2, baza^3, ... one per call, each the very double
// putere_reala(baza, k) gives, at the cost of one double-double
// multiplication each: for sums over the months of a schedule.
class PuteriSuccesive {
  public:
    explicit PuteriSuccesive(double baza);
    double urmatoarea();

  private:
    double baza_;
    double hi_ = 1;
    double lo_ = 0;
    int k_ = 0;
};

}  // namespace olmera
