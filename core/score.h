#pragma once

#include <cstdint>

namespace kvarcelot {

// Scores and the total are whole numbers, written out only where they are shown. The total is
// a signed 64-bit count: at 100 points a tick it would take far more ticks than a lifetime of
// clicking to reach its end, and the sum stops there anyway.
using Score = std::int64_t;

}  // namespace kvarcelot
