/*
 * Pins the level table: the controls and prompt of each level, and the score each item has in it.
 * The score tests build on one another. The first checks which scores a category holds, the second
 * what the best and worst picks add up to, and the last in which cell each score stands. ScoresOf
 * reads one category's column for the first two, while the last reads cells directly.
 */
#include "level_table.h"

#include "score.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace kvarcelot {
namespace {

// Gives the scores in row order, so the score of row 1 is at index 0.
std::vector<Score> ScoresOf(int level, int category) {
    std::vector<Score> scores;
    for (int row = 1; row <= kRowsPerCategory; ++row) {
        scores.push_back(LevelTable::ScoreOf(level, {category, row}));
    }
    return scores;
}

TEST(LevelTable, LevelsNameTheirControlsAndClients) {
    const struct {
        MainControl levelButton;
        std::string_view prompt;
        MainControl picture;
        MainControl startButton;
    } cases[kLevelCount] = {
        {MainControl::LevelButton1, "Кварцелот для писателя", MainControl::Picture1,
         MainControl::StartButton1},
        {MainControl::LevelButton2, "Кварцелот для офисного работника", MainControl::Picture2,
         MainControl::StartButton2},
        {MainControl::LevelButton3, "Кварцелот для мультипликатора", MainControl::Picture3,
         MainControl::StartButton3},
        {MainControl::LevelButton4, "Кварцелот для ДиДжея", MainControl::Picture4,
         MainControl::StartButton4},
        {MainControl::LevelButton5, "Кварцелот для программиста", MainControl::Picture5,
         MainControl::StartButton5},
    };
    for (int level = 1; level <= kLevelCount; ++level) {
        const LevelDefinition& definition = LevelTable::Level(level);
        // The cases have no level number of their own: their order is the level, with level 1 at
        // index 0.
        const auto& expected = cases[level - 1];
        EXPECT_EQ(definition.number, level);
        EXPECT_EQ(definition.levelButton, expected.levelButton);
        EXPECT_EQ(definition.prompt, expected.prompt);
        EXPECT_EQ(definition.picture, expected.picture);
        EXPECT_EQ(definition.startButton, expected.startButton);
    }
}

// Sorting hides the rows and leaves the set of scores to compare. The exception is level 3,
// category 5, which holds 30 twice and no 70.
TEST(LevelTable, EveryCategoryHoldsEachScoreOnceSaveOneRepeat) {
    const std::vector<Score> kEachOnce{10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
    for (int level = 1; level <= kLevelCount; ++level) {
        for (int category = 1; category <= kCategoryCount; ++category) {
            std::vector<Score> sorted = ScoresOf(level, category);
            std::sort(sorted.begin(), sorted.end());
            if (level == 3 && category == 5) {
                EXPECT_EQ(sorted, (std::vector<Score>{10, 20, 30, 30, 40, 50, 60, 80, 90, 100}));
            } else {
                EXPECT_EQ(sorted, kEachOnce) << "level " << level << " category " << category;
            }
        }
    }
    // The sorted list cannot tell which rows share the score, so the two are named here: rows 4
    // and 8.
    EXPECT_EQ(LevelTable::ScoreOf(3, {5, 4}), 30);
    EXPECT_EQ(LevelTable::ScoreOf(3, {5, 8}), 30);
}

// Ten categories with a best score of 100 give 1000, and with a worst of 10 give 100. The category
// with the repeated 30 fits too, as it still holds both 10 and 100.
TEST(LevelTable, BestPicksAddAThousandALevel) {
    for (int level = 1; level <= kLevelCount; ++level) {
        Score best = 0;
        Score worst = 0;
        for (int category = 1; category <= kCategoryCount; ++category) {
            const auto scores = ScoresOf(level, category);
            best += *std::max_element(scores.begin(), scores.end());
            worst += *std::min_element(scores.begin(), scores.end());
        }
        EXPECT_EQ(best, 1000) << "level " << level;
        EXPECT_EQ(worst, 100) << "level " << level;
    }
}

// The invariant above cannot see two rows or two columns swapped; these sums weigh every cell
// by its place and guard the score grids as shipped.
TEST(LevelTable, GridsAreTheShippedOnesCellForCell) {
    // Two sums are needed because different cells can weigh the same in one. Category 1, row 2 and
    // category 2, row 1 both weigh 2 in the first, so swapping their scores would not show; in the
    // second they weigh 200 and 81.
    const struct {
        long byRowAndCategory;
        long byRowAndSquaredReverseCategory;
    } kChecksums[kLevelCount] = {
        {160820, 1023700}, {159780, 1067300}, {169920, 1202450},
        {167390, 1095970}, {168520, 1221800},
    };
    for (int level = 1; level <= kLevelCount; ++level) {
        long first = 0;
        long second = 0;
        for (int category = 1; category <= kCategoryCount; ++category) {
            for (int row = 1; row <= kRowsPerCategory; ++row) {
                const long score = LevelTable::ScoreOf(level, {category, row});
                first += score * row * category;
                second += score * row * (11 - category) * (11 - category);
            }
        }
        EXPECT_EQ(first, kChecksums[level - 1].byRowAndCategory) << "level " << level;
        EXPECT_EQ(second, kChecksums[level - 1].byRowAndSquaredReverseCategory)
            << "level " << level;
    }
    // A few corners, read straight off the grids.
    EXPECT_EQ(LevelTable::ScoreOf(1, {1, 1}), 90);
    // An ItemRef names the category before the row, so {4, 6} below is category 4, row 6.
    EXPECT_EQ(LevelTable::ScoreOf(1, {10, 10}), 90);
    EXPECT_EQ(LevelTable::ScoreOf(2, {4, 6}), 100);
    EXPECT_EQ(LevelTable::ScoreOf(4, {9, 8}), 100);
    EXPECT_EQ(LevelTable::ScoreOf(5, {10, 5}), 100);
}

}  // namespace
}  // namespace kvarcelot
