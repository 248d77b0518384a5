/*
 * Plays one game through its first level and into the second, and checks what is spoken after each
 * input. A table gives the inputs in order with the words expected. After each one, the records
 * from before and after it are compared for the line of changes, and the accessible names of the
 * total and the task line are read from the new record. One quiz runs through the whole table, so
 * a row holds only after the rows above it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "designs/accessible_names.h"
#include "designs/main_window.h"
#include "level_table.h"
#include "presentation/announcements.h"
#include "quiz_controller.h"

// What a screen reader is told as a level goes, step by step, from the records the quiz keeps:
// only what a sighted player sees change, in the game's own words.
TEST(Speech, EachStepOfALevelTellsWhatChangedOnScreen) {
    using kvarcelot::designs::MainAccessibleName;
    using kvarcelot::presentation::ChangesSeenLine;
    kvarcelot::QuizController game;
    const auto caption = [](kvarcelot::MainControl control) {
        return std::string(kvarcelot::designs::MainRowOf(control).design.caption);
    };
    const std::string points = caption(kvarcelot::MainControl::ScoreCaption);
    const std::string task(kvarcelot::LevelTable::Level(1).prompt);
    // The task line's own name while it is hidden.
    const std::string unset(
        kvarcelot::designs::MainRowOf(kvarcelot::MainControl::TaskLine).design.accessibleName);
    struct Step {
        kvarcelot::Input input;
        std::string told;
        std::string total;
        std::string taskLine;
    };
    using enum kvarcelot::MainControl;
    // The tick of row 4 in category 1 takes the total from 0 to 100 and locks the category, so the
    // tick of row 5 tells nothing and the total stays at 100.
    const Step steps[] = {
        {kvarcelot::PressInput(StartGame), caption(LevelButton1), points + " 0", unset},
        {kvarcelot::PressInput(LevelButton1), task, points + " 0", task},
        {kvarcelot::PressInput(StartButton1), points + " 0", points + " 0", unset},
        {kvarcelot::PressInput(EquipmentButton), "", points + " 0", unset},
        {kvarcelot::TickInput({1, 4}), points + " 100", points + " 100", unset},
        {kvarcelot::TickInput({1, 5}), "", points + " 100", unset},         // locked
        {kvarcelot::PressInput(StartButton1), "", points + " 100", unset},  // hidden
        {kvarcelot::PressInput(DoneButton),
         std::string(kvarcelot::kDoneCaption) + " " + caption(LevelButton2), points + " 100",
         unset},
        {kvarcelot::PressInput(LevelButton2), std::string(kvarcelot::LevelTable::Level(2).prompt),
         points + " 100", std::string(kvarcelot::LevelTable::Level(2).prompt)},
    };
    for (const Step& step : steps) {
        // Copied before Apply, since the comparison needs both records.
        const kvarcelot::MainWindowState before = game.State();
        game.Apply(step.input);
        EXPECT_EQ(ChangesSeenLine(before, game.State()), step.told) << step.told;
        EXPECT_EQ(MainAccessibleName(game.State(), Total), step.total);
        EXPECT_EQ(MainAccessibleName(game.State(), TaskLine), step.taskLine);
    }
}
