#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "catalogue.h"
#include "designs/accessible_names.h"
#include "designs/main_window.h"
#include "presentation/announcements.h"
#include "presentation/main_window_sync.h"
#include "quiz_controller.h"

namespace kvarcelot::presentation {
namespace {

using namespace designs;

using enum MainControl;

// A window that shows nothing yet is written whole, and tells nothing; a window drawn from the
// record already (the page's first frame) is written nothing.
TEST(MainWindowSync, WritesEverythingTheFirstTimeOnly) {
    const QuizController game;
    MainWindowSync blank;
    const MainWindowWrites first = blank.TakeWrites(game.State());
    ASSERT_EQ(first.flags.size(), static_cast<std::size_t>(kMainControlCount));
    for (std::size_t i = 0; i < first.flags.size(); ++i) {
        const MainControl control = kMainRows[i].control;
        EXPECT_EQ(
            first.flags[i],
            (MainWindowWrites::Flags{control, game.State().controls[IndexOf(control)], true, true}))
            << kMainRows[i].design.name;
    }
    ASSERT_EQ(first.captions.size(), std::size(kQuizCaptions));
    for (const MainWindowWrites::Caption& caption : first.captions) {
        EXPECT_TRUE(caption.text && caption.name);
    }
    EXPECT_EQ(first.windowCaption, std::string(game.State().windowCaption));
    EXPECT_EQ(first.changesSeen, "");

    MainWindowSync drawn(game.State());
    const MainWindowWrites none = drawn.TakeWrites(game.State());
    EXPECT_TRUE(none.flags.empty() && none.captions.empty() && !none.windowCaption &&
                none.picturesShown.empty() && none.changesSeen.empty());
}

// Through a level and into the next: each input writes exactly what it changed, each control
// whole before the next, and a level's picture once however often it comes and goes.
TEST(MainWindowSync, WritesOnlyWhatEachInputChanged) {
    QuizController game;
    MainWindowSync sync(game.State());
    const Input inputs[] = {
        PressInput(StartGame),       PressInput(LevelButton1), PressInput(StartButton1),
        PressInput(EquipmentButton), TickInput({1, 4}),        PressInput(LevelButton1),
        PressInput(StartButton1),    PressInput(DoneButton),   PressInput(LevelButton2),
    };
    std::vector<int> pictures;
    for (const Input& input : inputs) {
        const MainWindowState before = game.State();
        game.Apply(input);
        const MainWindowState& after = game.State();
        const MainWindowWrites writes = sync.TakeWrites(after);
        std::vector<MainWindowWrites::Flags> changed;
        for (const MainRow& row : kMainRows) {
            const ControlFlags was = before.controls[IndexOf(row.control)];
            const ControlFlags is = after.controls[IndexOf(row.control)];
            if (was != is) {
                changed.push_back(
                    {row.control, is, was.visible != is.visible, was.enabled != is.enabled});
            }
        }
        EXPECT_EQ(writes.flags, changed);
        for (const MainWindowWrites::Caption& caption : writes.captions) {
            EXPECT_TRUE(!caption.text || *caption.text == CaptionIn(after, caption.control));
            EXPECT_TRUE(!caption.name ||
                        *caption.name == MainAccessibleName(after, caption.control));
        }
        EXPECT_EQ(writes.windowCaption.has_value(), before.windowCaption != after.windowCaption);
        EXPECT_EQ(writes.changesSeen, ChangesSeenLine(before, after));
        pictures.insert(pictures.end(), writes.picturesShown.begin(), writes.picturesShown.end());
        if (std::holds_alternative<TickInput>(input)) {
            ASSERT_EQ(writes.captions.size(), 1u);
            EXPECT_EQ(writes.captions.front().control, Total);
            EXPECT_TRUE(writes.flags.empty());
        }
    }
    EXPECT_EQ(pictures, (std::vector<int>{1, 2}));
}

// The page's line after a tick: the box's name as a sentence, the blanks its brand ends in left
// out, before what changed; nothing when nothing changed.
TEST(Speech, TickedLineNamesTheBoxBeforeWhatChanged) {
    const auto category = [](int number) {
        return std::string(Catalogue::Category(number).caption);
    };
    const struct {
        ItemRef item;
        std::string changes;
        std::string told;
    } cases[] = {
        {{1, 4}, "X 100", category(1) + ", 4: Acer. X 100"},
        {{4, 1}, "X 7", category(4) + ", 1: Acorp. X 7"},  // "Acorp   "
        {{4, 5}, "X", category(4) + ", 5: D-Link. X"},     // "D-Link     "
        {{4, 1}, "", ""},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(TickedLine(each.item, each.changes), each.told) << each.told;
    }
}

// A window that names its ticks leads the line of each tick taken with its box, in a window
// opened again too; a refused tick and every other input say what the desktop's window says,
// which never names a box.
TEST(MainWindowSync, NamesTheTickedBoxOnlyWhereAsked) {
    QuizController game;
    MainWindowSync named(game.State(), game.Registry());
    MainWindowSync plain(game.State());
    const struct {
        Input input;
        bool namesBox;
    } steps[] = {
        {PressInput(StartGame), false},
        {PressInput(LevelButton1), false},
        {PressInput(StartButton1), false},
        {PressInput(EquipmentButton), false},
        {TickInput({1, 4}), true},
        {TickInput({1, 5}), false},  // locked
        {CloseInput(SecondaryWindow::Equipment), false},
        {PressInput(EquipmentButton), false},  // afresh: unlocked, nothing ticked
        {TickInput(kNewWindowScoredItem), true},
        {PressInput(DoneButton), false},
    };
    for (const auto& step : steps) {
        const MainWindowState before = game.State();
        game.Apply(step.input);
        const std::string seen = ChangesSeenLine(before, game.State());
        EXPECT_EQ(plain.TakeWrites(game.State()).changesSeen, seen);
        const std::string told = named.TakeWrites(game.State()).changesSeen;
        if (step.namesBox) {
            ASSERT_FALSE(seen.empty());
            EXPECT_EQ(told, TickedLine(std::get<TickInput>(step.input).item, seen));
        } else {
            EXPECT_EQ(told, seen);
        }
    }
}

}  // namespace
}  // namespace kvarcelot::presentation
