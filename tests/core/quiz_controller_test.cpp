#include "quiz_controller.h"

#include <gtest/gtest.h>

#include <vector>

#include "catalogue.h"
#include "level_table.h"
#include "score_text.h"

namespace kvarcelot {
namespace {

using enum MainControl;

// The quiz as the screen drives it: a registry, the controller, and the catalogue windows'
// ticks made the way a window makes them.
class Quiz : public ::testing::Test {
  protected:
    const MainWindowState& State() const { return quiz.State(); }

    CatalogueWindowState& Items(SecondaryWindow window) {
        return *registry.Obtain(window).catalogue;
    }

    void Tick(ItemRef item) {
        CatalogueWindowState& state = Items(Catalogue::WindowOf(item.category));
        state.MarkTicked(item);
        quiz.Pick(state, item.category, item.row);
    }

    // One level as the help text tells it: select, start, open both catalogues, tick one row
    // in every category, close them, Done.
    void PlayLevel(int level, int row) {
        quiz.SelectLevel(level);
        quiz.StartLevel(level);
        registry.Show(SecondaryWindow::Form2);
        registry.Show(SecondaryWindow::Form3);
        for (int category = 1; category <= kCategoryCount; ++category) {
            Tick({category, row});
        }
        registry.Discard(SecondaryWindow::Form2);
        registry.Discard(SecondaryWindow::Form3);
        quiz.Done();
    }

    void PlayPass(int row) {
        quiz.StartQuiz();
        for (int level = 1; level <= kLevelCount; ++level) {
            PlayLevel(level, row);
        }
    }

    std::vector<MainControl> Visible() const {
        std::vector<MainControl> visible;
        for (int i = 0; i < kMainControlCount; ++i) {
            if (State().controls[i].visible) {
                visible.push_back(static_cast<MainControl>(i));
            }
        }
        return visible;
    }

    std::vector<MainControl> EnabledLevelButtons() const {
        std::vector<MainControl> enabled;
        for (MainControl button : {Command7, Command9, Command10, Command13, Command16}) {
            if (State().IsEnabled(button)) {
                enabled.push_back(button);
            }
        }
        return enabled;
    }

    WindowRegistry registry;
    QuizController quiz{registry};
};

TEST_F(Quiz, StartsWithTheDesignTimeMainWindow) {
    EXPECT_EQ(Visible(),
              (std::vector{Command1, Command4, Command3, Command5, Command6, Label5, Label1,
                           Command7, Command9, Command10, Command13, Command16}));
    EXPECT_TRUE(EnabledLevelButtons().empty());
    EXPECT_FALSE(State().IsEnabled(Command3));
    EXPECT_FALSE(State().IsEnabled(Command6));
    for (MainControl enabled : {Command1, Command4, Command5, Command2, Command17, Command29}) {
        EXPECT_TRUE(State().IsEnabled(enabled));
    }
    EXPECT_EQ(State().doneCaption, "Сделано!");
    EXPECT_EQ(State().taskLine, "");
    EXPECT_EQ(State().total, "0");
    EXPECT_EQ(State().windowCaption, "Игра: Кварцелот");
    EXPECT_EQ(State().doneCount, 0);
    for (SecondaryWindow window : {SecondaryWindow::Form2, SecondaryWindow::Form3,
                                   SecondaryWindow::Form4, SecondaryWindow::Form5}) {
        EXPECT_EQ(registry.StateOf(window), SlotState::Absent);
    }
}

TEST_F(Quiz, AWholePassAddsUpAndPlayAgainClearsIt) {
    // Row 1 of every category, level by level: 820, 690, 330, 500 and 320 points.
    const char* kTotalsAfterLevel[kLevelCount] = {"820", "1510", "1840", "2340", "2660"};
    quiz.StartQuiz();
    for (int level = 1; level <= kLevelCount; ++level) {
        quiz.SelectLevel(level);
        EXPECT_EQ(State().doneCaption, level == 5 ? "Играть снова" : "Сделано!");
        quiz.StartLevel(level);
        EXPECT_EQ(State().windowCaption, LevelTable::Level(level).prompt);
        registry.Show(SecondaryWindow::Form2);
        registry.Show(SecondaryWindow::Form3);
        for (int category = 1; category <= kCategoryCount; ++category) {
            Tick({category, 1});
        }
        EXPECT_EQ(State().total, kTotalsAfterLevel[level - 1]) << "level " << level;
        registry.Discard(SecondaryWindow::Form2);
        registry.Discard(SecondaryWindow::Form3);
        quiz.Done();
        if (level < kLevelCount) {
            EXPECT_EQ(EnabledLevelButtons(), std::vector{LevelTable::Level(level + 1).levelButton});
            EXPECT_EQ(State().total, kTotalsAfterLevel[level - 1]);
        }
    }
    EXPECT_EQ(State().total, "0");
    EXPECT_EQ(State().doneCaption, "Сделано!");
    EXPECT_EQ(State().doneCount, 5);
    EXPECT_TRUE(EnabledLevelButtons().empty());
    EXPECT_EQ(State().windowCaption, "Кварцелот для программиста");
    EXPECT_FALSE(State().IsVisible(Label1));
    EXPECT_EQ(Visible(), (std::vector{Command1, Command4, Command3, Command5, Command6, Label5,
                                      Command7, Command9, Command10, Command13, Command16}));
}

TEST_F(Quiz, TheBestPickOfEveryCategoryMakesFiveThousand) {
    quiz.StartQuiz();
    for (int level = 1; level <= kLevelCount; ++level) {
        quiz.SelectLevel(level);
        quiz.StartLevel(level);
        for (int category = 1; category <= kCategoryCount; ++category) {
            int bestRow = 1;
            for (int row = 2; row <= kRowsPerCategory; ++row) {
                if (LevelTable::Score(level, {category, row}) >
                    LevelTable::Score(level, {category, bestRow})) {
                    bestRow = row;
                }
            }
            Tick({category, bestRow});
        }
        EXPECT_EQ(ScoreValue(State().total), 1000 * level);
        registry.Discard(SecondaryWindow::Form2);
        registry.Discard(SecondaryWindow::Form3);
        quiz.Done();
    }
}

TEST_F(Quiz, DoneFollowsItsCounterThroughTheSixCases) {
    const struct {
        std::int16_t after;
        std::vector<MainControl> enabledAfter;
        const char* total;
        const char* caption;
    } cases[] = {
        {1, {Command9}, "80", "Играть снова"},
        {2, {Command10}, "80", "Играть снова"},
        {3, {Command13}, "80", "Играть снова"},
        {4, {Command16}, "80", "Играть снова"},
        {5, {}, "0", "Сделано!"},
        {0, {}, "0", "Сделано!"},
    };
    quiz.StartQuiz();
    quiz.SelectLevel(5);
    quiz.StartLevel(5);
    Tick({1, 1});  // 40 and 40 in level 5
    Tick({2, 1});
    for (const auto& c : cases) {
        const MainWindowState before = State();
        quiz.Done();
        EXPECT_EQ(State().doneCount, c.after);
        EXPECT_EQ(EnabledLevelButtons(), c.enabledAfter) << "case " << c.after;
        EXPECT_EQ(State().total, c.total) << "case " << c.after;
        EXPECT_EQ(State().doneCaption, c.caption) << "case " << c.after;
        for (MainControl hidden : {Command29, Command30, Command2, Label3, Label4}) {
            EXPECT_FALSE(State().IsVisible(hidden)) << "case " << c.after;
        }
        // Done never touches the task, the captions, the title, pictures or Start buttons.
        EXPECT_EQ(State().windowCaption, before.windowCaption);
        EXPECT_EQ(State().taskLine, before.taskLine);
        for (MainControl untouched : {Label1, Label2, Image8, Command28, Command1}) {
            EXPECT_EQ(State().IsVisible(untouched), before.IsVisible(untouched));
        }
        if (c.after == 0) {
            MainWindowState wrapped = before;
            wrapped.doneCount = 0;
            EXPECT_EQ(State(), wrapped) << "the wrap from 5 to 0 changes nothing else";
        }
    }
}

TEST_F(Quiz, TheNextPassBeginsWithADoneThatOnlyWraps) {
    PlayPass(1);
    ASSERT_EQ(State().doneCount, 5);

    quiz.StartQuiz();
    quiz.SelectLevel(1);
    quiz.StartLevel(1);
    Tick({1, 2});  // 40 in level 1
    MainWindowState wrapped = State();
    wrapped.doneCount = 0;
    quiz.Done();
    EXPECT_EQ(State(), wrapped);
    EXPECT_TRUE(State().IsVisible(Command2));
    EXPECT_EQ(EnabledLevelButtons(), std::vector{Command7});

    quiz.Done();
    EXPECT_EQ(State().doneCount, 1);
    EXPECT_EQ(EnabledLevelButtons(), std::vector{Command9});
    EXPECT_EQ(State().total, "40");
    EXPECT_FALSE(State().IsVisible(Command2));
}

TEST_F(Quiz, StartQuizMidGameOnlyEnablesLevelOne) {
    quiz.StartQuiz();
    PlayLevel(1, 3);  // 560
    PlayLevel(2, 3);  // 590
    quiz.SelectLevel(3);
    quiz.StartLevel(3);
    Tick({5, 4});  // 30
    ASSERT_EQ(State().total, "1180");

    MainWindowState expected = State();
    expected.SetEnabled(Command7, true);
    quiz.StartQuiz();
    EXPECT_EQ(State(), expected);

    // Level 1 shows its task, picture and Start button beside everything already shown.
    quiz.SelectLevel(1);
    for (MainControl shown :
         {Image1, Command17, Label2, Command29, Command30, Command2, Label3, Label4}) {
        EXPECT_TRUE(State().IsVisible(shown));
    }
    EXPECT_FALSE(State().IsVisible(Label1));
    EXPECT_EQ(State().taskLine, "Кварцелот для писателя");
    EXPECT_EQ(State().windowCaption, "Кварцелот для мультипликатора");
    EXPECT_EQ(State().total, "1180");
    EXPECT_EQ(State().doneCount, 2);

    // Done acts on its counter (case 3), not on the level on screen.
    quiz.Done();
    EXPECT_EQ(EnabledLevelButtons(), (std::vector{Command7, Command13}));
}

TEST_F(Quiz, DoneWithNothingPickedAdvancesAllTheSame) {
    quiz.StartQuiz();
    quiz.SelectLevel(1);
    quiz.StartLevel(1);
    Tick({7, 6});  // one category of ten: 100
    quiz.Done();
    quiz.SelectLevel(2);
    quiz.StartLevel(2);
    quiz.Done();
    EXPECT_EQ(State().total, "100");
    EXPECT_EQ(State().doneCount, 2);
    EXPECT_EQ(EnabledLevelButtons(), std::vector{Command10});
}

TEST_F(Quiz, SelectingALevelSetsUpItsTask) {
    const struct {
        int level;
        MainControl previousPicture;
        MainControl previousStart;
    } cases[] = {
        {2, Image1, Command17},
        {3, Image3, Command21},
        {4, Image4, Command22},
        {5, Image7, Command27},
    };
    for (const auto& c : cases) {
        WindowRegistry windows;
        QuizController fresh(windows);
        fresh.SelectLevel(c.level - 1);
        fresh.StartLevel(c.level - 1);
        fresh.SelectLevel(c.level - 1);  // the previous level's picture and Start are up again
        fresh.SelectLevel(c.level);
        const LevelDefinition& level = LevelTable::Level(c.level);
        const MainWindowState& state = fresh.State();
        EXPECT_TRUE(state.IsVisible(level.picture));
        EXPECT_TRUE(state.IsVisible(level.startButton));
        EXPECT_TRUE(state.IsVisible(Label2));
        EXPECT_EQ(state.taskLine, level.prompt);
        EXPECT_FALSE(state.IsVisible(c.previousPicture));
        EXPECT_FALSE(state.IsVisible(c.previousStart));
        for (MainControl hidden : {Command29, Command30, Command2, Label3, Label4}) {
            EXPECT_FALSE(state.IsVisible(hidden)) << "level " << c.level;
        }
        EXPECT_EQ(state.windowCaption, LevelTable::Level(c.level - 1).prompt)
            << "only Начать sets the caption";
        EXPECT_EQ(state.doneCaption, c.level == 5 ? "Играть снова" : "Сделано!");
    }
}

TEST_F(Quiz, SelectingLevelOneAgainHidesNothing) {
    quiz.SelectLevel(3);
    quiz.SelectLevel(1);
    EXPECT_TRUE(State().IsVisible(Image4));
    EXPECT_TRUE(State().IsVisible(Command22));
    EXPECT_TRUE(State().IsVisible(Image1));
    EXPECT_TRUE(State().IsVisible(Command17));
    quiz.StartLevel(1);
    EXPECT_TRUE(State().IsVisible(Image4)) << "Начать hides only its own picture";
    EXPECT_FALSE(State().IsVisible(Image1));
    EXPECT_FALSE(State().IsVisible(Label2));
    EXPECT_EQ(State().windowCaption, "Кварцелот для писателя");
}

TEST_F(Quiz, SelectingALevelCreatesBothCataloguesHiddenEquipmentFirst) {
    struct Order : RegistryObserver {
        std::vector<SecondaryWindow> created;
        void SlotChanged(SecondaryWindow window, SlotChange change) override {
            EXPECT_EQ(change, SlotChange::Created);
            created.push_back(window);
        }
    } order;
    registry.SetObserver(&order);
    quiz.SelectLevel(4);
    EXPECT_EQ(order.created, (std::vector{SecondaryWindow::Form2, SecondaryWindow::Form3}));
    EXPECT_EQ(registry.StateOf(SecondaryWindow::Form2), SlotState::Hidden);
    EXPECT_EQ(registry.StateOf(SecondaryWindow::Form3), SlotState::Hidden);
    EXPECT_EQ(registry.StateOf(SecondaryWindow::Form4), SlotState::Absent);
    for (int category = 1; category <= kCategoryCount; ++category) {
        for (int row = 1; row <= kRowsPerCategory; ++row) {
            const ItemRef item{category, row};
            EXPECT_EQ(Items(Catalogue::WindowOf(category)).GetScoreText(item),
                      ScoreText(LevelTable::Score(4, item)));
        }
    }
    quiz.SelectLevel(4);
    EXPECT_EQ(order.created.size(), 2u) << "existing windows are reused";
    registry.SetObserver(nullptr);
}

TEST_F(Quiz, AReopenedCatalogueScoresItsDefaultsUntilTheNextSelection) {
    quiz.StartQuiz();
    quiz.SelectLevel(1);
    quiz.StartLevel(1);
    registry.Show(SecondaryWindow::Form2);
    Tick({1, 4});  // 100
    registry.Discard(SecondaryWindow::Form2);
    registry.Show(SecondaryWindow::Form2);
    EXPECT_TRUE(Items(SecondaryWindow::Form2).IsEnabled({1, 4})) << "a new window, open again";

    const struct {
        ItemRef item;
        const char* total;
    } ticks[] = {{{1, 1}, "110"}, {{2, 3}, "110"}, {{4, 10}, "110"}};
    for (const auto& t : ticks) {
        Tick(t.item);
        EXPECT_EQ(State().total, t.total);
    }
    quiz.SelectLevel(1);
    EXPECT_EQ(registry.StateOf(SecondaryWindow::Form2), SlotState::Shown);
    Tick({3, 2});  // 100 now that level 1's scores are back
    EXPECT_EQ(State().total, "210");
}

TEST_F(Quiz, ALevelSelectedWhileAWindowIsShownKeepsItsTicksAndLocks) {
    quiz.StartQuiz();
    quiz.SelectLevel(1);
    quiz.StartLevel(1);
    registry.Show(SecondaryWindow::Form3);
    Tick({6, 1});  // 100
    quiz.Done();
    Tick({8, 2});  // 60, made while the total is hidden
    EXPECT_FALSE(State().IsVisible(Label4));
    EXPECT_EQ(State().total, "160");

    const auto serial = registry.Find(SecondaryWindow::Form3)->serial;
    quiz.SelectLevel(2);
    EXPECT_EQ(registry.StateOf(SecondaryWindow::Form3), SlotState::Shown);
    EXPECT_EQ(registry.Find(SecondaryWindow::Form3)->serial, serial);
    const CatalogueWindowState& items = Items(SecondaryWindow::Form3);
    EXPECT_TRUE(items.IsTicked({6, 1}));
    EXPECT_FALSE(items.IsEnabled({6, 5}));
    EXPECT_FALSE(items.IsEnabled({8, 9}));
    EXPECT_TRUE(items.IsEnabled({7, 1}));
    EXPECT_EQ(items.GetScoreText({6, 1}), "60") << "level 2's score behind the old tick";
    EXPECT_EQ(State().total, "160");
    Tick({7, 1});  // level 2: 100
    EXPECT_EQ(State().total, "260");
}

TEST_F(Quiz, ATickCountsOnlyOnAnOpenBoxNotYetTicked) {
    quiz.SelectLevel(1);
    quiz.StartLevel(1);
    CatalogueWindowState& equipment = Items(SecondaryWindow::Form2);
    const ItemRef first{1, 4};
    const ItemRef sameCategory{1, 5};
    const std::string scored = ScoreText(LevelTable::Score(1, first));

    EXPECT_TRUE(quiz.TickBox(equipment, first));
    EXPECT_EQ(State().total, scored);
    EXPECT_TRUE(equipment.IsTicked(first));

    // A second tick on the same box, and a tick in its now locked category, change nothing.
    EXPECT_FALSE(quiz.TickBox(equipment, first));
    EXPECT_FALSE(quiz.TickBox(equipment, sameCategory));
    EXPECT_FALSE(equipment.IsTicked(sameCategory));
    EXPECT_EQ(State().total, scored);
}

TEST_F(Quiz, StartingALevelShowsItsControlsAndCaption) {
    quiz.SelectLevel(1);
    quiz.SelectLevel(2);
    quiz.StartLevel(2);
    for (MainControl shown : {Command29, Command30, Command2, Label3, Label4}) {
        EXPECT_TRUE(State().IsVisible(shown));
    }
    for (MainControl hidden : {Image3, Command21, Label2, Image1, Command17}) {
        EXPECT_FALSE(State().IsVisible(hidden));
    }
    EXPECT_EQ(State().windowCaption, "Кварцелот для офисного работника");
    EXPECT_EQ(State().taskLine, "Кварцелот для офисного работника") << "the text stays behind";
    EXPECT_TRUE(EnabledLevelButtons().empty());
    EXPECT_EQ(State().doneCount, 0);
}

TEST_F(Quiz, TheTotalKeepsCountingPastWhatOnePassCanReach) {
    // Closing and reopening a catalogue re-opens its categories, so a patient player can tick
    // far more than ten times a level; the total must keep exact count.
    quiz.SelectLevel(1);
    quiz.StartLevel(1);
    Score expected = 0;
    for (int reopen = 0; reopen < 200; ++reopen) {
        registry.Show(SecondaryWindow::Form3);
        quiz.SelectLevel(1);
        for (int category = 5; category <= kCategoryCount; ++category) {
            Tick({category, 1});
            expected += LevelTable::Score(1, {category, 1});
        }
        registry.Discard(SecondaryWindow::Form3);
    }
    EXPECT_EQ(State().total, ScoreText(expected));
    EXPECT_EQ(ScoreValue(State().total), 200 * (70 + 100 + 90 + 100 + 60 + 70));
}

}  // namespace
}  // namespace kvarcelot
