// The annual effective rate (DAE) of an offer, from its repayment schedule.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "formulas/grafic.hpp"

namespace olmera {

// Room for 120 monthly payments after the amount received.
inline constexpr int plati_maxime = 120;
using FluxNumerar = std::array<double, plati_maxime + 1>;

// `mem` multiplied by itself `ex` times, `ex` first made a 16-bit whole
// number (halves to even); 1 for zero or negative powers. Empty when `ex`
// has no 16-bit whole form.
std::optional<double> putere(double mem, double ex);

// The cash flows of an offer: the amount received `cs`, then minus each
// month's payment (commission, interest, principal; not the insurance).
// Only months the schedule of this offer wrote count: month 1 always, then up
// to the whole part of `per`; later entries are 0. Empty when the duration
// makes more than 120 payments, has no 16-bit whole form, or a flow is not finite.
std::optional<FluxNumerar> flux_dae(double cs, double per, const Grafic& grafic);

// The DAE of the offer whose schedule `grafic` holds: the monthly rate of its
// cash flows, by IRR for durations strictly between 2 and 12 months and by a
// grid of 6001 monthly rates from DOB / 12 otherwise, compounded over a year.
// Empty when no rate can be had: the caller then shows no DAE.
std::optional<double> dae_ok(double cs, double DOB, double per, const Grafic& grafic);

// The parts of the grid search, for the reference searches the tests and
// benchmarks keep beside it (tests/referinte), which must price the very
// same candidates. A grid takes the flows and the candidate monthly rates and
// returns the DAE it selects.
using GrilaDae = std::optional<double> (*)(const FluxNumerar& flux, std::span<const double> rate);

// The search of dae_ok with `grila` in place of its fast grid: IRR for short
// credits, else `grila` over the 6001 candidates from DOB / 12, each the
// previous plus one step.
std::optional<double> dae_cu_grila(double cs, double DOB, double per, const Grafic& grafic,
                                   GrilaDae grila);

// Every candidate priced: the fast grid's own fallback, which it must equal.
std::optional<double> grila_completa(const FluxNumerar& flux, std::span<const double> rate);

// The choice among the priced candidates: the smallest |npv| `valori`, by
// strict comparison from candidate 0; exact ties add their rates together; a
// minimum only at the starting rate selects nothing and gives 0. Also over a
// subset of the candidates in their order, starting with candidate 0, when
// those left out are surely above the minimum: the minimum and the rates
// that tie with it are then the same.
std::optional<double> dupa_grila(std::span<const double> rate, std::span<const double> valori);

}  // namespace olmera
