/*
 * Measures how well two colours read against each other and, where that is too little, shifts a
 * background away from its text. Each colour is reduced to a luminance from 0 to 1, and the ratio
 * is taken from those two numbers.
 */
#include "designs/contrast.h"

#include <algorithm>
#include <cmath>

namespace kvarcelot::designs {

namespace {

double Channel(std::uint32_t rgb, int shift) {
    const double value = static_cast<double>((rgb >> shift) & 0xFF) / 255.0;
    // Undoes the sRGB encoding, since luminance must be summed from linear light.
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double Luminance(std::uint32_t rgb) {
    return 0.2126 * Channel(rgb, 16) + 0.7152 * Channel(rgb, 8) + 0.0722 * Channel(rgb, 0);
}

// Each channel moved `share` of the way towards `target` (0 or 255).
std::uint32_t Towards(std::uint32_t rgb, int target, double share) {
    std::uint32_t result = 0;
    for (int shift : {16, 8, 0}) {
        const double channel = static_cast<double>((rgb >> shift) & 0xFF);
        const double moved = channel + (target - channel) * share;
        // Clamping keeps a rounded channel within its eight bits, so it cannot spill into its
        // neighbour.
        result |= static_cast<std::uint32_t>(std::lround(std::clamp(moved, 0.0, 255.0))) << shift;
    }
    return result;
}

}  // namespace

double ContrastRatio(std::uint32_t first, std::uint32_t second) {
    const double a = Luminance(first);
    const double b = Luminance(second);
    // The larger luminance goes on top, so argument order does not matter; white on black gives
    // 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

double TextContrastNeeded(DesignFont font) {
    const bool large = font.points >= 18.0 || (font.bold && font.points >= 14.0);
    return large ? 3.0 : 4.5;
}

std::uint32_t ContrastBacking(std::uint32_t background, std::uint32_t text, double needed) {
    // Text of equal luminance counts as darker, so the backing is lightened.
    const int target = Luminance(text) > Luminance(background) ? 0 : 255;
    constexpr int kSteps = 20;
    // Step 0 tries the background itself, and each further step adds 5%: at step 10 towards black,
    // 0x808080 becomes 0x404040.
    for (int step = 0; step <= kSteps; ++step) {
        const std::uint32_t backing =
            Towards(background, target, static_cast<double>(step) / kSteps);
        if (ContrastRatio(backing, text) >= needed) {
            return backing;
        }
    }
    // Reached when even full black or white falls short of `needed`; that extreme is then
    // returned.
    return static_cast<std::uint32_t>(target == 0 ? 0x000000 : 0xFFFFFF);
}

}  // namespace kvarcelot::designs
