/*
 * Pins down the two conversions between score texts and numbers. ScoreValue takes the digits at
 * the start of a text and gives 0 where it finds none, while ScoreText writes plain decimal
 * digits. The last test chains them, so both must keep to one format.
 */
#include "score_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace kvarcelot {
namespace {

TEST(ScoreValue, ReadsTheNumberAtTheStart) {
    const struct {
        std::string_view text;
        // Leading blanks are skipped and reading stops at the first non-digit, so "12 34" gives
        // 12. A minus sign counts as a non-digit, which makes "-5" read as 0.
        Score value;
    } cases[] = {
        {"", 0},       {"0", 0},      {"90", 90},           {"100", 100}, {"5000", 5000},
        {"  42", 42},  {"42abc", 42}, {"abc", 0},           {"-5", 0},    {"007", 7},
        {"12 34", 12}, {" ", 0},      {"1000000", 1000000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ScoreValue(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(ScoreValue, SaturatesInsteadOfWrapping) {
    constexpr Score kMost = std::numeric_limits<Score>::max();
    EXPECT_EQ(ScoreValue("9223372036854775807"), kMost);
    EXPECT_EQ(ScoreValue("9223372036854775808"), kMost);
    EXPECT_EQ(ScoreValue("99999999999999999999999999"), kMost);
}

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

TEST(ScoreText, ReadsBackAsTheSameNumber) {
    // Negative scores stay out, since ScoreText writes -7 as "-7" but ScoreValue reads a signed
    // text as 0.
    for (Score value : {Score{0}, Score{1}, Score{99}, Score{1000}, Score{123456789012}}) {
        EXPECT_EQ(ScoreValue(ScoreText(value)), value);
    }
}

}  // namespace
}  // namespace kvarcelot
