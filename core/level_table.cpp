/*
 * Keeps the five levels' prompts, main window controls and scores in one constant table and gives
 * them out through two lookups that check their arguments before indexing. QuizController builds
 * its press rules from the buttons named here, and on selecting a level copies the scores, item by
 * item, into the two catalogue windows. ScoreOf finds its level through Level, so the range check
 * on level numbers stands in one place.
 */
#include "level_table.h"

#include "misuse.h"

namespace kvarcelot {
namespace {

// Every category of every level holds each of 10, 20, ... 100 once, so the best pick of each
// category adds 100 and a level at most 1000; only level 3's processors repeat a 30 (rows 4
// and 8) and lack the 70. Columns are the categories: monitors, printers, keyboards, modems,
// processors, memory, motherboards, video cards, hard disks, network cards.
// clang-format off
constexpr std::array<LevelDefinition, kLevelCount> kLevels{{
    {1, MainControl::LevelButton1, "Кварцелот для писателя", MainControl::Picture1, MainControl::StartButton1,
     {{
         { 90,  60,  80, 100,  70, 100,  90, 100,  60,  70},
         { 40,  70, 100,  70,  30,  30,  60,  60,  10,  60},
         { 70, 100,  90,  30,  20,  90,  50,  80,  20,  10},
         {100,  10,  70,  50,  10,  50,  80,  20,  30, 100},
         { 80,  90,  60,  60,  60,  20,  70,  90,  70,  20},
         { 10,  80,  50,  90,  50,  10, 100,  10,  40,  40},
         { 50,  50,  30,  20,  80,  70,  30,  70, 100,  50},
         { 20,  30,  20,  80,  90,  80,  10,  50,  80,  80},
         { 30,  40,  10,  40, 100,  60,  20,  30,  50,  30},
         { 60,  20,  40,  10,  40,  40,  40,  40,  90,  90},
     }}},
    {2, MainControl::LevelButton2, "Кварцелот для офисного работника", MainControl::Picture2, MainControl::StartButton2,
     {{
         { 70,  80,  40,  80,  60,  60, 100,  40,  60, 100},
         { 40,  50,  60,  90,  70,  50,  70,  90,  10,  90},
         { 60,  90,  80,  70,  50,  80,  50,  80,  20,  10},
         { 80,  20, 100,  30,  30,  90,  60,  20,  30,  40},
         { 90,  70,  90,  40,  80,  30,  90,  60,  70,  20},
         { 10, 100,  70, 100, 100,  10,  80,  10,  40,  50},
         { 50,  30,  30,  20,  10, 100,  30, 100,  80,  70},
         { 20,  10,  20,  60,  40,  40,  10,  70,  90,  80},
         { 30,  60,  10,  50,  20,  20,  20,  30,  50,  30},
         {100,  40,  50,  10,  90,  70,  40,  50, 100,  60},
     }}},
    {3, MainControl::LevelButton3, "Кварцелот для мультипликатора", MainControl::Picture3, MainControl::StartButton3,
     {{
         { 40,  40,  10,  30,  40,  40,  30,  10,  50,  40},
         {100,  80,  20,  50,  90,  70,  60,  50,  90,  60},
         { 60,  60,  30, 100,  50,  60,  80,  30, 100,  50},
         { 30,  10,  40,  60,  30, 100,  10,  90,  80,  10},
         { 20,  70,  60,  10,  60,  50,  40,  20,  40,  70},
         { 50,  50,  80,  40,  80,  30,  20,  70,  70, 100},
         { 80,  90,  90,  90,  10,  80,  90,  40,  10,  80},
         { 70, 100,  70,  20,  30,  20,  50,  60,  30,  30},
         { 90,  30,  50,  80,  20,  10,  70, 100,  60,  90},
         { 10,  20, 100,  70, 100,  90, 100,  80,  20,  20},
     }}},
    {4, MainControl::LevelButton4, "Кварцелот для ДиДжея", MainControl::Picture4, MainControl::StartButton4,
     {{
         { 80,  70,  20,  40,  40,  30,  60,  10,  70,  80},
         { 70,  30,  40,  80, 100, 100, 100,  60,  10, 100},
         {100,  50,  60,  70,  90,  40,  90,  30,  20,  10},
         { 60, 100,  80, 100,  70,  60,  20,  70,  30,  20},
         { 40,  40, 100,  10,  50,  90,  80,  20,  90,  30},
         { 10,  60,  90,  60,  60,  70,  40,  50,  40,  70},
         { 90,  20,  50,  50,  10,  50,  50,  40,  60,  90},
         { 30,  10,  30,  20,  30,  20,  10,  80, 100,  60},
         { 50,  80,  10,  90,  20,  10,  30,  90,  50,  50},
         { 20,  90,  70,  30,  80,  80,  70, 100,  80,  40},
     }}},
    {5, MainControl::LevelButton5, "Кварцелот для программиста", MainControl::Picture5, MainControl::StartButton5,
     {{
         { 40,  40,  10,  30,  40,  30,  30,  10,  50,  40},
         { 70,  80,  20,  50,  80,  80,  50,  50, 100,  50},
         { 50,  60,  30,  80,  90,  40,  60,  30,  90,  90},
         { 30,  10,  40,  60, 100,  60,  10, 100,  80,  10},
         { 20,  70,  50,  10,  50,  90,  40,  20,  40, 100},
         {100,  50,  60,  40,  60, 100,  20,  90,  70,  70},
         { 60, 100, 100, 100,  10,  50,  80,  40,  10,  60},
         { 90,  90,  90,  20,  30,  20,  90,  60,  30,  30},
         { 80,  30,  70,  70,  20,  10, 100,  80,  60,  80},
         { 10,  20,  80,  90,  70,  70,  70,  70,  20,  20},
     }}},
}};
// clang-format on

}  // namespace

// The reference points into the constant table and stays valid for the whole run, so a caller may
// hold two levels at once, as SelectLevel does with the chosen level and the one before it.
const LevelDefinition& LevelTable::Level(int number) {
    // Both ends matter: 0 would become index -1 and 6 would become index 5, one past the last
    // level. Callers that step to a neighbour keep inside this range themselves: SelectLevel asks
    // for level - 1 only above level 1, and Done asks for the next level only before the last.
    if (number < 1 || number > kLevelCount) {
        RefuseMisuse("LevelTable::Level", "there is no level ", number);
    }
    // The place in the table decides, not the number field: level 3 is whatever stands at index 2,
    // so the rows must stay in level order.
    return kLevels[number - 1];
}

// For level 3 and item {5, 4} this reads row index 3, column index 4 of the third grid, which is
// 30.
Score LevelTable::ScoreOf(int level, ItemRef item) {
    // Accepts items of both windows, since a level's grid covers all ten categories. The item is
    // checked before the level, so a call wrong in both is reported for its item.
    if (!IsItem(item)) {
        RefuseMisuse("LevelTable::ScoreOf", "there is no item (category ", item.category, ", row ",
                     item.row, ")");
    }
    // Row first, then category, as the grid is laid out. Both sizes are 10, so swapped indexes
    // would compile and stay in range but give another item's score: in level 1, {2, 1} scores 60
    // while {1, 2} scores 40.
    return Level(level).scores[item.row - 1][item.category - 1];
}

}  // namespace kvarcelot
