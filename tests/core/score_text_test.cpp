/*
 * Checks that ScoreText writes a Score as bare decimal digits, with no grouping or padding and a
 * minus sign for negatives, at zero and at both ends of its 64-bit range.
 */
#include "score_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string_view>

namespace kvarcelot {
namespace {

TEST(ScoreText, WritesPlainDigits) {
    const struct {
        Score value;
        std::string_view text;
    } cases[] = {
        {0, "0"},
        {10, "10"},
        {190, "190"},
        {5000, "5000"},
        {1234567, "1234567"},
        {std::numeric_limits<Score>::max(), "9223372036854775807"},
        {-7, "-7"},
        {std::numeric_limits<Score>::min(), "-9223372036854775808"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ScoreText(c.value), c.text);
    }
}

}  // namespace
}  // namespace kvarcelot
