#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "item_ref.h"
#include "main_window_state.h"
#include "score.h"

namespace kvarcelot {

inline constexpr int kLevelCount = 5;

// scores[row - 1][category - 1]: a row per product row, a column per category
using ScoreGrid = std::array<std::array<std::uint8_t, kCategoryCount>, kRowsPerCategory>;

struct LevelDefinition {
    int number;
    MainControl levelButton;
    std::string_view prompt;
    MainControl picture;
    MainControl startButton;
    ScoreGrid scores;
};

namespace LevelTable {

const LevelDefinition& Level(int number);
Score ScoreOf(int level, ItemRef item);

}  // namespace LevelTable

}  // namespace kvarcelot
