// Net present value and internal rate of return, as spreadsheets define them.
#pragma once

#include <optional>
#include <span>

namespace olmera {

// Sum of values[j] / (1 + rate)^(j + 1): the first value is already one period out.
double npv(double rate, std::span<const double> values);

// The rate at which npv is zero, searched from `guess`. Empty when the flows
// have no sign change or no rate is found; never throws.
std::optional<double> irr(std::span<const double> values, double guess = 0.1);

}  // namespace olmera
