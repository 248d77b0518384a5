#pragma once

#include <cstdint>

#include "designs/fonts.h"

namespace kvarcelot::designs {

// How far apart two colours are for reading, as the web's accessibility guidelines measure it:
// from 1 (the same) to 21 (black and white), by their relative luminance.
double ContrastRatio(std::uint32_t first, std::uint32_t second);

// The ratio that text in `font` needs against its background: 4.5, or 3 for large text (from
// 18 points, or from 14 points bold).
double TextContrastNeeded(DesignFont font);

// A backing for `text` where `background` is too close to it: the background's own hue, made
// darker (for text lighter than it) or lighter (for darker text) step by step until the text
// reaches `needed` against it. The background itself where it already does.
std::uint32_t ContrastBacking(std::uint32_t background, std::uint32_t text, double needed);

}  // namespace kvarcelot::designs
