#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kvarcelot {

// Scores and the total are held as decimal texts; these two rules convert between text and
// number. The total is a signed 64-bit count: at 100 points a tick it would take far more
// ticks than a lifetime of clicking to reach its end, and the reading saturates there anyway.
using Score = std::int64_t;

// The decimal number at the start of the text, after leading blanks; 0 when there is none.
// A number too long to hold reads as the largest value instead of wrapping.
Score ScoreValue(std::string_view text);

// Plain decimal digits: no blank, sign, leading zero or separator; zero is "0".
std::string ScoreText(Score value);

// The same digits written into `buffer`, for callers that only copy them on. The capacity holds
// every 64-bit value with its sign; a catalogue window holds each score text in as many.
inline constexpr std::size_t kScoreTextCapacity = 20;
std::string_view WriteScoreText(Score value, char (&buffer)[kScoreTextCapacity]);

}  // namespace kvarcelot
