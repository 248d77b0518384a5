#pragma once

#include <string>

#include "score.h"

namespace kvarcelot {

// How a score is shown: plain decimal digits, no blank, sign, leading zero or separator; zero
// is "0".
std::string ScoreText(Score value);

}  // namespace kvarcelot
