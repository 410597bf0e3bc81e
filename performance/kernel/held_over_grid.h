// Figures that must never fall as one input rises, whatever the charts read there.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>

namespace perf {

// Figures held over a variable x so that none falls as x rises: each is the greatest of its
// readings on a fixed grid of x, from `first` up in steps of `step`, up to x; an x between two
// steps takes the straight line between the held figures of the steps beside it. On a step the
// figure is the chart's own wherever the chart does not fall there. Beyond `last` (a step of the
// grid, the highest x the charts take) x is held at the grid's figures up to `last` and at its
// own. `own` are the readings at x itself, `read(v)` gives them at v. A reading that is not a
// number is never hidden behind another. Only for x above `first`; `first`, `step` and `last`
// finite, with `last` above `first`.
template <std::size_t N, class Read>
std::array<double, N> HeldOverGrid(double x, double first, double step, double last, const std::array<double, N>& own,
                                   Read read) {
  // A value this close to a step is read as that step.
  constexpr double kOnStep = 1e-9;
  auto hold = [](std::array<double, N>& held, const std::array<double, N>& reading) {
    for (std::size_t i = 0; i < N; ++i) {
      if (reading[i] > held[i] || std::isnan(reading[i])) held[i] = reading[i];
    }
  };
  const bool beyond = x > last;
  const double steps = ((beyond ? last : x) - first) / step;
  const double nearest = std::floor(steps + 0.5);
  const bool onStep = beyond || std::fabs(x - (first + nearest * step)) <= kOnStep * step;
  // The steps read below x's own reading (the last step too for an x beyond it).
  const int below = onStep ? static_cast<int>(nearest) + (beyond ? 1 : 0) : static_cast<int>(std::floor(steps));
  std::array<double, N> held = read(first);
  for (int k = 1; k < below; ++k) hold(held, read(first + k * step));
  if (onStep) {
    hold(held, own);
    return held;
  }
  const double lower = first + below * step;
  if (below > 0) hold(held, read(lower));
  std::array<double, N> upper = held;
  hold(upper, read(lower + step));
  const double t = (x - lower) / step;
  for (std::size_t i = 0; i < N; ++i) held[i] += (upper[i] - held[i]) * t;
  return held;
}

}  // namespace perf
