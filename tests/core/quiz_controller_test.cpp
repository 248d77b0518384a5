/*
 * Plays the quiz's rules through QuizController without a screen and compares the main window's
 * state, the window registry and the catalogue items with expected values. The fixture turns a
 * player's move into an input for Apply, and its longer helpers chain those moves into a level or
 * a pass. Selecting a level writes its scores into the catalogue windows, ticks add those scores
 * to one running total, and Done moves a counter that decides which level button opens next. Order
 * therefore matters: a level is selected before its ticks, and a window is shown before a box in
 * it can count.
 */
#include "quiz_controller.h"

#include <gtest/gtest.h>

#include <vector>

#include "catalogue.h"
#include "level_table.h"
#include "records_access.h"
#include "score.h"

namespace kvarcelot {
namespace {

using enum MainControl;

// The quiz as the screen drives it: a registry, the controller, and the catalogue windows'
// ticks made the way a window makes them.
class Quiz : public ::testing::Test {
  protected:
    // Returns a live reference, so later inputs show through it. Tests that need the earlier state
    // copy it into a MainWindowState first.
    const MainWindowState& State() const { return quiz.State(); }

    // The item state of a window that exists.
    const CatalogueWindowState& Items(SecondaryWindow window) const {
        // Find's result and its catalogue are dereferenced directly, so call this only for a
        // catalogue window that a level selection or its button has already created.
        return *quiz.Registry().Find(window)->catalogue;
    }

    // The player's inputs, each through the one entry.
    void Press(MainControl control) { quiz.Apply(PressInput(control)); }
    // The rules are also played from states that the screen does not reach that way (level 3
    // chosen before the game has begun): the button is made pressable for the press, and is
    // left as the rule leaves it.
    void PressAnyway(MainControl control) {
        MainWindowState& records = RecordsAccess::Main(quiz);
        const ControlFlags before = records.controls[IndexOf(control)];
        constexpr ControlFlags kPressable{true, true};
        records.controls[IndexOf(control)] = kPressable;
        Press(control);
        // Flags that still equal kPressable are taken as untouched by the rule and go back to what
        // they were. A Done that hides its own button leaves other flags, and those stay. Without
        // the restore, a level button pressed this way would remain enabled and show up in
        // EnabledLevelButtons.
        if (records.controls[IndexOf(control)] == kPressable) {
            records.controls[IndexOf(control)] = before;
        }
    }
    void StartQuiz() { Press(StartGame); }
    void SelectLevel(int level) { PressAnyway(LevelTable::Level(level).levelButton); }
    void StartLevel(int level) { PressAnyway(LevelTable::Level(level).startButton); }
    void Done() { PressAnyway(DoneButton); }
    void Show(SecondaryWindow window) { PressAnyway(OpenerOf(window)); }
    void Close(SecondaryWindow window) { quiz.Apply(CloseInput(window)); }
    // Nothing is forced here: a tick aimed at a window that is not shown goes to Apply as it is,
    // and the rules have to drop it.
    void Tick(ItemRef item) { quiz.Apply(TickInput(item)); }
    void OpenCatalogues() {
        Show(SecondaryWindow::Equipment);
        Show(SecondaryWindow::SystemUnit);
    }

    // One level as the help text tells it: select, start, open both catalogues, tick one row
    // in every category, close them, Done.
    void PlayLevel(int level, int row) {
        // Selection comes first because it creates the missing catalogue windows and writes this
        // level's scores into them. Both windows are then shown before the ticks, which count only
        // in a shown window.
        SelectLevel(level);
        StartLevel(level);
        Show(SecondaryWindow::Equipment);
        Show(SecondaryWindow::SystemUnit);
        for (int category = 1; category <= kCategoryCount; ++category) {
            Tick({category, row});
        }
        // Closing drops the windows with their ticks and locked categories, so the next selection
        // makes new ones. A window left open would carry its locks into the next level, and ticks
        // in those categories would add nothing.
        Close(SecondaryWindow::Equipment);
        Close(SecondaryWindow::SystemUnit);
        Done();
    }

    // Picks the same row in each category and level. On a new controller the last Done leaves the
    // counter at 5 and the total at 0.
    void PlayPass(int row) {
        StartQuiz();
        for (int level = 1; level <= kLevelCount; ++level) {
            PlayLevel(level, row);
        }
    }

    // Collects in the order of MainControl's values. Vectors compare element by element, so
    // expected lists must follow that order too.
    std::vector<MainControl> Visible() const {
        std::vector<MainControl> visible;
        for (int i = 0; i < kMainControlCount; ++i) {
            if (State().controls[i].visible) {
                visible.push_back(static_cast<MainControl>(i));
            }
        }
        return visible;
    }

    // Looks at the enabled flag alone, in level order; a button that is enabled but hidden would
    // be listed as well.
    std::vector<MainControl> EnabledLevelButtons() const {
        std::vector<MainControl> enabled;
        for (MainControl button :
             {LevelButton1, LevelButton2, LevelButton3, LevelButton4, LevelButton5}) {
            if (State().IsEnabled(button)) {
                enabled.push_back(button);
            }
        }
        return enabled;
    }

    // GoogleTest builds a new fixture for each test, so no test sees the controller state of
    // another.
    QuizController quiz;
};

TEST_F(Quiz, StartsWithTheDesignTimeMainWindow) {
    // The parentheses around the vector keep the commas inside its braces from splitting the
    // macro's arguments.
    EXPECT_EQ(Visible(), (std::vector{StartGame, HelpButton, LeftBar, AboutButton, RightBar,
                                      MaxScoreNote, Title, LevelButton1, LevelButton2, LevelButton3,
                                      LevelButton4, LevelButton5}));
    EXPECT_TRUE(EnabledLevelButtons().empty());
    EXPECT_FALSE(State().IsEnabled(LeftBar));
    EXPECT_FALSE(State().IsEnabled(RightBar));
    // DoneButton, StartButton1 and SystemUnitButton are enabled but missing from the visible list
    // above, so at this point only being hidden keeps them from being pressed.
    for (MainControl enabled :
         {StartGame, HelpButton, AboutButton, DoneButton, StartButton1, SystemUnitButton}) {
        EXPECT_TRUE(State().IsEnabled(enabled));
    }
    EXPECT_EQ(State().doneCaption, "Сделано!");
    EXPECT_EQ(State().taskLine, "");
    EXPECT_EQ(State().total, 0);
    EXPECT_EQ(State().windowCaption, "Игра: Кварцелот");
    EXPECT_EQ(State().doneCount, 0);
    for (SecondaryWindow window : {SecondaryWindow::Equipment, SecondaryWindow::SystemUnit,
                                   SecondaryWindow::Help, SecondaryWindow::About}) {
        EXPECT_EQ(quiz.Registry().StateOf(window), SlotState::Absent);
    }
}

TEST_F(Quiz, AWholePassAddsUpAndPlayAgainClearsIt) {
    // Row 1 of every category, level by level: 820, 690, 330, 500 and 320 points.
    const Score kTotalsAfterLevel[kLevelCount] = {820, 1510, 1840, 2340, 2660};
    StartQuiz();
    for (int level = 1; level <= kLevelCount; ++level) {
        SelectLevel(level);
        // The caption changes when level 5 is selected, not when its Done is pressed, so the last
        // Done already offers a new game.
        EXPECT_EQ(State().doneCaption, level == 5 ? "Играть снова" : "Сделано!");
        StartLevel(level);
        EXPECT_EQ(State().windowCaption, LevelTable::Level(level).prompt);
        Show(SecondaryWindow::Equipment);
        Show(SecondaryWindow::SystemUnit);
        for (int category = 1; category <= kCategoryCount; ++category) {
            Tick({category, 1});
        }
        // The total carries over between levels: after level 2 it must read 820 + 690 = 1510. It
        // is read before Done because the fifth Done clears it.
        EXPECT_EQ(State().total, kTotalsAfterLevel[level - 1]) << "level " << level;
        Close(SecondaryWindow::Equipment);
        Close(SecondaryWindow::SystemUnit);
        Done();
        if (level < kLevelCount) {
            EXPECT_EQ(EnabledLevelButtons(), std::vector{LevelTable::Level(level + 1).levelButton});
            EXPECT_EQ(State().total, kTotalsAfterLevel[level - 1]);
        }
    }
    // The fifth Done resets the total and its own caption, but not everything: the counter stays
    // at 5, the window keeps level 5's caption and the title stays hidden. No level button is
    // enabled until StartGame is pressed again.
    EXPECT_EQ(State().total, 0);
    EXPECT_EQ(State().doneCaption, "Сделано!");
    EXPECT_EQ(State().doneCount, 5);
    EXPECT_TRUE(EnabledLevelButtons().empty());
    EXPECT_EQ(State().windowCaption, "Кварцелот для программиста");
    EXPECT_FALSE(State().IsVisible(Title));
    EXPECT_EQ(Visible(),
              (std::vector{StartGame, HelpButton, LeftBar, AboutButton, RightBar, MaxScoreNote,
                           LevelButton1, LevelButton2, LevelButton3, LevelButton4, LevelButton5}));
}

// Checks the score table through play. The highest scores of the categories add up to 1000 in each
// level, so the running total goes 1000, 2000 and on to 5000.
TEST_F(Quiz, TheBestPickOfEveryCategoryMakesFiveThousand) {
    StartQuiz();
    for (int level = 1; level <= kLevelCount; ++level) {
        SelectLevel(level);
        StartLevel(level);
        OpenCatalogues();
        for (int category = 1; category <= kCategoryCount; ++category) {
            int bestRow = 1;
            for (int row = 2; row <= kRowsPerCategory; ++row) {
                // The strict comparison keeps the lowest row when scores tie; the total would be
                // the same with either.
                if (LevelTable::ScoreOf(level, {category, row}) >
                    LevelTable::ScoreOf(level, {category, bestRow})) {
                    bestRow = row;
                }
            }
            Tick({category, bestRow});
        }
        EXPECT_EQ(State().total, 1000 * level);
        Close(SecondaryWindow::Equipment);
        Close(SecondaryWindow::SystemUnit);
        Done();
    }
}

// The cases run in order on one controller, so each row builds on the Done before it. Counts 1 to
// 4 swap one level button for the next, count 5 clears the total and the caption, and the step to
// 0 changes the counter alone.
TEST_F(Quiz, DoneFollowsItsCounterThroughTheSixCases) {
    const struct {
        std::int16_t after;
        std::vector<MainControl> enabledAfter;
        Score total;
        const char* caption;
    } cases[] = {
        {1, {LevelButton2}, 80, "Играть снова"},
        {2, {LevelButton3}, 80, "Играть снова"},
        {3, {LevelButton4}, 80, "Играть снова"},
        {4, {LevelButton5}, 80, "Играть снова"},
        {5, {}, 0, "Сделано!"},
        {0, {}, 0, "Сделано!"},
    };
    StartQuiz();
    // Level 5 is chosen out of turn, so the caption reads "Играть снова" from the first case and
    // its reset at count 5 can be seen. The first Done still enables level 2, because it goes by
    // the counter.
    SelectLevel(5);
    StartLevel(5);
    OpenCatalogues();
    Tick({1, 1});  // 40 and 40 in level 5
    Tick({2, 1});
    for (const auto& c : cases) {
        const MainWindowState before = State();
        Done();
        EXPECT_EQ(State().doneCount, c.after);
        EXPECT_EQ(EnabledLevelButtons(), c.enabledAfter) << "case " << c.after;
        EXPECT_EQ(State().total, c.total) << "case " << c.after;
        EXPECT_EQ(State().doneCaption, c.caption) << "case " << c.after;
        for (MainControl hidden :
             {SystemUnitButton, EquipmentButton, DoneButton, ScoreCaption, Total}) {
            EXPECT_FALSE(State().IsVisible(hidden)) << "case " << c.after;
        }
        // Done never touches the task, the captions, the title, pictures or Start buttons.
        EXPECT_EQ(State().windowCaption, before.windowCaption);
        EXPECT_EQ(State().taskLine, before.taskLine);
        for (MainControl untouched : {Title, TaskLine, Picture5, StartButton5, StartGame}) {
            EXPECT_EQ(State().IsVisible(untouched), before.IsVisible(untouched));
        }
        if (c.after == 0) {
            // The whole state can be compared because PressAnyway hides DoneButton again when the
            // rule has left its flags alone.
            MainWindowState wrapped = before;
            wrapped.doneCount = 0;
            EXPECT_EQ(State(), wrapped) << "the wrap from 5 to 0 changes nothing else";
        }
    }
}

TEST_F(Quiz, TheNextPassBeginsWithADoneThatOnlyWraps) {
    PlayPass(1);
    ASSERT_EQ(State().doneCount, 5);

    StartQuiz();
    SelectLevel(1);
    StartLevel(1);
    OpenCatalogues();
    Tick({1, 2});  // 40 in level 1
    // Copied before Done, with the counter changed from 5 to 0 by hand. The comparison then
    // demands that the other fields stay as they were, the 40 points and the visible DoneButton
    // among them.
    MainWindowState wrapped = State();
    wrapped.doneCount = 0;
    Done();
    EXPECT_EQ(State(), wrapped);
    EXPECT_TRUE(State().IsVisible(DoneButton));
    EXPECT_EQ(EnabledLevelButtons(), std::vector{LevelButton1});

    // The counter is at 0 now, so this press acts as the first of a pass: it hides DoneButton and
    // hands over from level 1 to level 2.
    Done();
    EXPECT_EQ(State().doneCount, 1);
    EXPECT_EQ(EnabledLevelButtons(), std::vector{LevelButton2});
    EXPECT_EQ(State().total, 40);
    EXPECT_FALSE(State().IsVisible(DoneButton));
}

TEST_F(Quiz, StartQuizMidGameOnlyEnablesLevelOne) {
    StartQuiz();
    PlayLevel(1, 3);  // 560
    PlayLevel(2, 3);  // 590
    SelectLevel(3);
    StartLevel(3);
    OpenCatalogues();
    Tick({5, 4});  // 30
    ASSERT_EQ(State().total, 1180);

    // The 1180 points are 560 + 590 + 30. Only level 1's enabled flag is altered in the copy, so a
    // StartGame that reset the total, the counter or the controls on screen would fail here.
    MainWindowState expected = State();
    expected.SetEnabled(LevelButton1, true);
    StartQuiz();
    EXPECT_EQ(State(), expected);

    // Level 1 shows its task, picture and Start button beside everything already shown.
    SelectLevel(1);
    for (MainControl shown : {Picture1, StartButton1, TaskLine, SystemUnitButton, EquipmentButton,
                              DoneButton, ScoreCaption, Total}) {
        EXPECT_TRUE(State().IsVisible(shown));
    }
    EXPECT_FALSE(State().IsVisible(Title));
    EXPECT_EQ(State().taskLine, "Кварцелот для писателя");
    EXPECT_EQ(State().windowCaption, "Кварцелот для мультипликатора");
    EXPECT_EQ(State().total, 1180);
    EXPECT_EQ(State().doneCount, 2);

    // Done acts on its counter (case 3), not on the level on screen.
    Done();
    // The counter goes from 2 to 3, so level 3's button gives way to level 4's, while level 1's
    // stays enabled from the StartGame press.
    EXPECT_EQ(EnabledLevelButtons(), (std::vector{LevelButton1, LevelButton4}));
}

TEST_F(Quiz, DoneWithNothingPickedAdvancesAllTheSame) {
    StartQuiz();
    SelectLevel(1);
    StartLevel(1);
    OpenCatalogues();
    Tick({7, 6});  // one category of ten: 100
    Done();
    SelectLevel(2);
    StartLevel(2);
    // Level 2 has no tick at all, yet this press moves the counter from 1 to 2 and keeps the 100
    // points.
    Done();
    EXPECT_EQ(State().total, 100);
    EXPECT_EQ(State().doneCount, 2);
    EXPECT_EQ(EnabledLevelButtons(), std::vector{LevelButton3});
}

TEST_F(Quiz, SelectingALevelSetsUpItsTask) {
    const struct {
        int level;
        MainControl previousPicture;
        MainControl previousStart;
    } cases[] = {
        {2, Picture1, StartButton1},
        {3, Picture2, StartButton2},
        {4, Picture3, StartButton3},
        {5, Picture4, StartButton4},
    };
    for (const auto& c : cases) {
        quiz = QuizController();
        // Starting the previous level sets its caption but hides its picture and Start button.
        // Selecting it once more brings those two back, so that the final selection has something
        // to hide.
        SelectLevel(c.level - 1);
        StartLevel(c.level - 1);
        SelectLevel(c.level - 1);  // the previous level's picture and Start are up again
        SelectLevel(c.level);
        const LevelDefinition& level = LevelTable::Level(c.level);
        const MainWindowState& state = quiz.State();
        EXPECT_TRUE(state.IsVisible(level.picture));
        EXPECT_TRUE(state.IsVisible(level.startButton));
        EXPECT_TRUE(state.IsVisible(TaskLine));
        EXPECT_EQ(state.taskLine, level.prompt);
        EXPECT_FALSE(state.IsVisible(c.previousPicture));
        EXPECT_FALSE(state.IsVisible(c.previousStart));
        for (MainControl hidden :
             {SystemUnitButton, EquipmentButton, DoneButton, ScoreCaption, Total}) {
            EXPECT_FALSE(state.IsVisible(hidden)) << "level " << c.level;
        }
        EXPECT_EQ(state.windowCaption, LevelTable::Level(c.level - 1).prompt)
            << "only Начать sets the caption";
        EXPECT_EQ(state.doneCaption, c.level == 5 ? "Играть снова" : "Сделано!");
    }
}

TEST_F(Quiz, SelectingLevelOneAgainHidesNothing) {
    SelectLevel(3);
    // Selecting levels 2 to 5 takes down the picture and Start button of the level before. Level 1
    // has none before it, so level 3's stay up beside its own.
    SelectLevel(1);
    EXPECT_TRUE(State().IsVisible(Picture3));
    EXPECT_TRUE(State().IsVisible(StartButton3));
    EXPECT_TRUE(State().IsVisible(Picture1));
    EXPECT_TRUE(State().IsVisible(StartButton1));
    StartLevel(1);
    EXPECT_TRUE(State().IsVisible(Picture3)) << "Начать hides only its own picture";
    EXPECT_FALSE(State().IsVisible(Picture1));
    EXPECT_FALSE(State().IsVisible(TaskLine));
    EXPECT_EQ(State().windowCaption, "Кварцелот для писателя");
}

TEST_F(Quiz, SelectingALevelCreatesBothCataloguesHiddenEquipmentFirst) {
    SelectLevel(4);
    const auto equipment = quiz.Registry().Find(SecondaryWindow::Equipment)->serial;
    const auto systemUnit = quiz.Registry().Find(SecondaryWindow::SystemUnit)->serial;
    // The window created first has the smaller serial.
    EXPECT_LT(equipment, systemUnit);
    EXPECT_EQ(quiz.Registry().StateOf(SecondaryWindow::Equipment), SlotState::Hidden);
    EXPECT_EQ(quiz.Registry().StateOf(SecondaryWindow::SystemUnit), SlotState::Hidden);
    EXPECT_EQ(quiz.Registry().StateOf(SecondaryWindow::Help), SlotState::Absent);
    for (int category = 1; category <= kCategoryCount; ++category) {
        for (int row = 1; row <= kRowsPerCategory; ++row) {
            const ItemRef item{category, row};
            EXPECT_EQ(Items(Catalogue::WindowOf(category)).GetScore(item),
                      LevelTable::ScoreOf(4, item));
        }
    }
    SelectLevel(4);
    EXPECT_EQ(quiz.Registry().Find(SecondaryWindow::Equipment)->serial, equipment)
        << "existing windows are reused";
    EXPECT_EQ(quiz.Registry().Find(SecondaryWindow::SystemUnit)->serial, systemUnit);
    EXPECT_EQ(quiz.Registry().Find(SecondaryWindow::Equipment)->shownStamp, 0u) << "never shown";
}

TEST_F(Quiz, AReopenedCatalogueScoresItsDefaultsUntilTheNextSelection) {
    StartQuiz();
    SelectLevel(1);
    StartLevel(1);
    Show(SecondaryWindow::Equipment);
    Tick({1, 4});  // 100
    Close(SecondaryWindow::Equipment);
    Show(SecondaryWindow::Equipment);
    EXPECT_TRUE(Items(SecondaryWindow::Equipment).IsEnabled({1, 4})) << "a new window, open again";

    // The new window holds default scores, not level 1's. The first tick adds 10 to the 100 and
    // the other two add 0, so the total stays at 110.
    const struct {
        ItemRef item;
        Score total;
    } ticks[] = {{{1, 1}, 110}, {{2, 3}, 110}, {{4, 10}, 110}};
    for (const auto& t : ticks) {
        Tick(t.item);
        EXPECT_EQ(State().total, t.total);
    }
    // This writes level 1's scores into the window while it is open. Category 3 comes next because
    // 1, 2 and 4 are locked by now; 110 + 100 gives 210.
    SelectLevel(1);
    EXPECT_EQ(quiz.Registry().StateOf(SecondaryWindow::Equipment), SlotState::Shown);
    Tick({3, 2});  // 100 now that level 1's scores are back
    EXPECT_EQ(State().total, 210);
}

TEST_F(Quiz, ALevelSelectedWhileAWindowIsShownKeepsItsTicksAndLocks) {
    StartQuiz();
    SelectLevel(1);
    StartLevel(1);
    Show(SecondaryWindow::SystemUnit);
    Tick({6, 1});  // 100
    // Done hides the total and the catalogue buttons but does not close the open window, so the
    // next tick still counts: 100 + 60 = 160.
    Done();
    Tick({8, 2});  // 60, made while the total is hidden
    EXPECT_FALSE(State().IsVisible(Total));
    EXPECT_EQ(State().total, 160);

    const auto serial = quiz.Registry().Find(SecondaryWindow::SystemUnit)->serial;
    // The open window is kept, so its scores change underneath the ticks already made. The total
    // is not worked out again: {6, 1} is worth 60 from here on, but the 100 it brought stays
    // counted.
    SelectLevel(2);
    EXPECT_EQ(quiz.Registry().StateOf(SecondaryWindow::SystemUnit), SlotState::Shown);
    EXPECT_EQ(quiz.Registry().Find(SecondaryWindow::SystemUnit)->serial, serial);
    const CatalogueWindowState& items = Items(SecondaryWindow::SystemUnit);
    EXPECT_TRUE(items.IsTicked({6, 1}));
    EXPECT_FALSE(items.IsEnabled({6, 5}));
    EXPECT_FALSE(items.IsEnabled({8, 9}));
    EXPECT_TRUE(items.IsEnabled({7, 1}));
    EXPECT_EQ(items.GetScore({6, 1}), 60) << "level 2's score behind the old tick";
    EXPECT_EQ(State().total, 160);
    Tick({7, 1});  // level 2: 100
    EXPECT_EQ(State().total, 260);
}

TEST_F(Quiz, ATickCountsOnlyOnAnOpenBoxNotYetTickedInAShownWindow) {
    SelectLevel(1);
    StartLevel(1);
    const ItemRef first{1, 4};
    const ItemRef sameCategory{1, 5};
    const Score scored = LevelTable::ScoreOf(1, first);

    // The level made the window, but it is not on screen: nothing there can be ticked.
    Tick(first);
    EXPECT_FALSE(Items(SecondaryWindow::Equipment).IsTicked(first));
    EXPECT_EQ(State().total, 0);

    // Only Equipment is opened. The system unit window stays hidden as the selection made it,
    // which is why the tick in category 5 further down adds nothing.
    Show(SecondaryWindow::Equipment);
    const CatalogueWindowState& equipment = Items(SecondaryWindow::Equipment);
    Tick(first);
    EXPECT_EQ(State().total, scored);
    EXPECT_TRUE(equipment.IsTicked(first));

    // A second tick on the same box, and a tick in its now locked category, change nothing.
    const MainWindowState before = State();
    Tick(first);
    Tick(sameCategory);
    EXPECT_FALSE(equipment.IsTicked(sameCategory));
    EXPECT_EQ(State(), before);

    // Nor does a tick in the other catalogue while it is absent.
    Tick({5, 1});
    EXPECT_EQ(State(), before);
}

// Each window's button opens its window and no other, and brings it forward when pressed again;
// like every press, it counts only while the button is shown and enabled (the catalogue
// windows' buttons are hidden until a level starts).
TEST(WindowButtons, OpenTheirWindowOnlyWhileTheyCanBePressed) {
    const struct {
        MainControl button;
        SecondaryWindow window;
        bool pressableAtStart;
    } cases[] = {
        {EquipmentButton, SecondaryWindow::Equipment, false},
        {SystemUnitButton, SecondaryWindow::SystemUnit, false},
        {HelpButton, SecondaryWindow::Help, true},
        {AboutButton, SecondaryWindow::About, true},
    };
    // True only if the given window is shown and the others are absent; another window that exists
    // but is hidden makes it false.
    const auto shownAlone = [](const QuizController& quiz, SecondaryWindow shown) {
        for (SecondaryWindow window : kSecondaryWindows) {
            if (quiz.Registry().StateOf(window) !=
                (window == shown ? SlotState::Shown : SlotState::Absent)) {
                return false;
            }
        }
        return true;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(IndexOf(c.button));
        EXPECT_EQ(OpenerOf(c.window), c.button);

        // Each case uses three new controllers, so a window opened in one part cannot affect the
        // next: first the buttons as they start, then visible but disabled, then visible and
        // enabled.
        QuizController atStart;
        const MainWindowState before = atStart.State();
        atStart.Apply(PressInput(c.button));
        EXPECT_EQ(atStart.State(), before);
        if (c.pressableAtStart) {
            EXPECT_TRUE(shownAlone(atStart, c.window));
        } else {
            for (SecondaryWindow window : kSecondaryWindows) {
                EXPECT_EQ(atStart.Registry().StateOf(window), SlotState::Absent);
            }
        }

        QuizController disabled;
        RecordsAccess::Main(disabled).controls[IndexOf(c.button)] = {true, false};
        disabled.Apply(PressInput(c.button));
        for (SecondaryWindow window : kSecondaryWindows) {
            EXPECT_EQ(disabled.Registry().StateOf(window), SlotState::Absent);
        }

        QuizController pressable;
        RecordsAccess::Main(pressable).controls[IndexOf(c.button)] = {true, true};
        pressable.Apply(PressInput(c.button));
        ASSERT_TRUE(shownAlone(pressable, c.window));
        // This is a copy because the second press updates the live stamp and the old one is needed
        // for comparison. The ASSERT above makes sure that Find has a window to return.
        const WindowInstance first = *pressable.Registry().Find(c.window);
        pressable.Apply(PressInput(c.button));
        EXPECT_TRUE(shownAlone(pressable, c.window));
        EXPECT_EQ(pressable.Registry().Find(c.window)->serial, first.serial) << "the same window";
        EXPECT_GT(pressable.Registry().Find(c.window)->shownStamp, first.shownStamp)
            << "brought forward";
    }
}

TEST_F(Quiz, StartingALevelShowsItsControlsAndCaption) {
    SelectLevel(1);
    SelectLevel(2);
    StartLevel(2);
    for (MainControl shown : {SystemUnitButton, EquipmentButton, DoneButton, ScoreCaption, Total}) {
        EXPECT_TRUE(State().IsVisible(shown));
    }
    for (MainControl hidden : {Picture2, StartButton2, TaskLine, Picture1, StartButton1}) {
        EXPECT_FALSE(State().IsVisible(hidden));
    }
    EXPECT_EQ(State().windowCaption, "Кварцелот для офисного работника");
    EXPECT_EQ(State().taskLine, "Кварцелот для офисного работника") << "the text stays behind";
    // StartGame was not pressed, and PressAnyway put the level buttons' flags back, so none of
    // them is enabled.
    EXPECT_TRUE(EnabledLevelButtons().empty());
    EXPECT_EQ(State().doneCount, 0);
}

TEST_F(Quiz, TheTotalKeepsCountingPastWhatOnePassCanReach) {
    // Closing and reopening a catalogue re-opens its categories, so a patient player can tick
    // far more than ten times a level; the total must keep exact count.
    SelectLevel(1);
    StartLevel(1);
    Score expected = 0;
    for (int reopen = 0; reopen < 200; ++reopen) {
        Show(SecondaryWindow::SystemUnit);
        // A reopened window starts with default scores, so level 1 must be selected again before
        // the ticks, or they would not match the table's values added to expected.
        SelectLevel(1);
        for (int category = 5; category <= kCategoryCount; ++category) {
            Tick({category, 1});
            expected += LevelTable::ScoreOf(1, {category, 1});
        }
        Close(SecondaryWindow::SystemUnit);
    }
    EXPECT_EQ(State().total, expected);
    // This sum does not rely on LevelTable: row 1 of categories 5 to 10 gives 490 a round, and 200
    // rounds give 98000, more than a 16-bit integer can hold.
    EXPECT_EQ(State().total, 200 * (70 + 100 + 90 + 100 + 60 + 70));
}

}  // namespace
}  // namespace kvarcelot
