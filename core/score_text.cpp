#include "score_text.h"

namespace kvarcelot {

std::string ScoreText(Score value) {
    // Every 64-bit value with its sign.
    char buffer[20];
    char* const end = buffer + sizeof buffer;
    char* at = end;
    const bool negative = value < 0;
    // Counting in negatives reaches the lowest value without overflowing.
    Score rest = negative ? value : -value;
    do {
        *--at = static_cast<char>('0' - rest % 10);
        rest /= 10;
    } while (rest != 0);
    if (negative) {
        *--at = '-';
    }
    return std::string(at, end);
}

}  // namespace kvarcelot
