#pragma once
// The stations every cabin configuration provides: seats (the pilots' included) and baggage
// areas. The weight-and-balance windows, the configuration files and the shared state hold
// this many; a cabin uses the first NumSeats and NumBaggs of them.

inline constexpr int MaxSeats = 24;
inline constexpr int MaxBaggs = 10;
