// The annual effective rate (DAE) of an offer, from its repayment schedule.
#pragma once

#include <array>
#include <optional>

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

// The fast search pricing every candidate of the grid, where dae_ok prices
// only those near the minimum: the two must agree to the last bit.
std::optional<double> dae_ok_grila_completa(double cs, double DOB, double per,
                                            const Grafic& grafic);

// The plain grid search, every candidate priced with npv over all 121 flows.
// Kept as the reference the fast dae_ok is checked against.
std::optional<double> dae_ok_referinta(double cs, double DOB, double per, const Grafic& grafic);

}  // namespace olmera
