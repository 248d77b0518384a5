/*
 * Turns decimal text into scores and back, the reader saturating at the top and the writer filling
 * its buffer backwards from the end.
 */
#include "score_text.h"

#include <limits>

namespace kvarcelot {

Score ScoreValue(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && text[at] == ' ') {
        ++at;
    }
    constexpr Score kMost = std::numeric_limits<Score>::max();
    Score value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        const int digit = text[at] - '0';
        // Tested before multiplying, since signed overflow is undefined: after 922337203685477580
        // a 7 still fits, but an 8 returns kMost.
        if (value > (kMost - digit) / 10) {
            return kMost;
        }
        value = value * 10 + digit;
    }
    return value;
}

std::string_view WriteScoreText(Score value, char (&buffer)[kScoreTextCapacity]) {
    char* const end = buffer + kScoreTextCapacity;
    char* at = end;
    const bool negative = value < 0;
    // Counting in negatives reaches the lowest value without overflowing.
    Score rest = negative ? value : -value;
    // The remainder of a negative number is negative or zero, so -42 gives '2' first. The loop
    // runs at least once, so zero writes a digit.
    do {
        *--at = static_cast<char>('0' - rest % 10);
        rest /= 10;
    } while (rest != 0);
    if (negative) {
        *--at = '-';
    }
    // The view lies in the caller's buffer and has no terminator.
    return {at, static_cast<std::size_t>(end - at)};
}

std::string ScoreText(Score value) {
    char buffer[kScoreTextCapacity];
    return std::string(WriteScoreText(value, buffer));
}

}  // namespace kvarcelot
