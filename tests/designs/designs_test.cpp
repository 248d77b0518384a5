/*
 * Checks the window designs against each other and against the catalogue, the level table and the
 * quiz rules, without opening a window. Layout is tested as plain geometry on TwipRect values,
 * through Inside and Overlap. Lookups keyed by window are tested both ways: for the windows they
 * serve, their rows, indices and focus stops must agree, and for the others they must end the
 * process with a message. A few tests press buttons through a QuizController to tie the designed
 * controls to the rules behind them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "catalogue.h"
#include "designs/accessible_names.h"
#include "designs/catalogue_windows.h"
#include "designs/contrast.h"
#include "designs/info_windows.h"
#include "designs/main_window.h"
#include "designs/secondary_windows.h"
#include "designs/windows.h"
#include "level_table.h"
#include "quiz_controller.h"
#include "window_registry.h"

namespace kvarcelot::designs {
namespace {

using enum MainControl;

// The comparison is strict on all four sides, so a rectangle that touches a frame line does not
// count as inside.
bool Inside(TwipRect inner, int left, int right, int top, int bottom) {
    return inner.left > left && inner.left + inner.width < right && inner.top > top &&
           inner.top + inner.height < bottom;
}

// Two rectangles that only share an edge do not overlap: if `a` starts at 0 and is 10 wide, `b`
// may start at 10. Both axes must overlap for the answer to be true.
bool Overlap(TwipRect a, TwipRect b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

TEST(CatalogueWindows, CategoriesStandInTheirBandsAndColumns) {
    // Columns count from 1 and start again at category 5, the first of the system unit window. In
    // the lower band each frame is two columns wide, so 9 takes columns 1 and 2, and 10 takes 3
    // and 4.
    const struct {
        int category;
        Band band;
        int firstColumn;
        int columnCount;
    } cases[] = {
        {1, Band::Upper, 1, 1},  {2, Band::Upper, 2, 1}, {3, Band::Upper, 3, 1},
        {4, Band::Upper, 4, 1},  {5, Band::Upper, 1, 1}, {6, Band::Upper, 2, 1},
        {7, Band::Upper, 3, 1},  {8, Band::Upper, 4, 1}, {9, Band::Lower, 1, 2},
        {10, Band::Lower, 3, 2},
    };
    for (const auto& c : cases) {
        const CategoryPlace& place = CategoryPlaceOf(c.category);
        EXPECT_EQ(place.band, c.band) << c.category;
        EXPECT_EQ(place.firstColumn, c.firstColumn) << c.category;
        EXPECT_EQ(place.columnCount, c.columnCount) << c.category;
    }
}

TEST(CatalogueWindows, EveryRowLiesInsideItsCategorysFrameAndApartFromTheOthers) {
    for (SecondaryWindow window : kCatalogueWindows) {
        // The list starts empty for each window, since positions in different windows cannot
        // collide.
        std::vector<TwipRect> fields;
        for (int category : Catalogue::CategoriesOf(window)) {
            const CategoryFrame& frame = CategoryFrameOf(category);
            for (int row = 1; row <= kRowsPerCategory; ++row) {
                const RowPlace place = RowPlaceOf({category, row});
                for (TwipRect rect : {place.box, place.field}) {
                    EXPECT_TRUE(Inside(rect, frame.left, frame.right, frame.top, frame.bottom))
                        << category << '.' << row;
                }
                // The field is compared with the earlier ones before it joins the list, so it
                // never meets itself and each pair is tested once.
                for (TwipRect other : fields) {
                    EXPECT_FALSE(Overlap(place.field, other)) << category << '.' << row;
                }
                fields.push_back(place.field);
            }
        }
    }
}

TEST(CatalogueWindows, FrameLinesAreStraightAndDrawnOnce) {
    for (SecondaryWindow window : kCatalogueWindows) {
        const std::vector<TwipLine> lines = FrameLinesOf(window);
        // Lines with the same end points collapse into one entry, so a set smaller than the list
        // reveals a line drawn twice.
        std::set<std::tuple<int, int, int, int>> distinct;
        for (const TwipLine& line : lines) {
            EXPECT_TRUE(line.x1 == line.x2 || line.y1 == line.y2);
            distinct.insert({line.x1, line.y1, line.x2, line.y2});
        }
        EXPECT_EQ(distinct.size(), lines.size());
    }
    // Four frames side by side share three edges; the system unit's two lower frames share one.
    EXPECT_EQ(FrameLinesOf(SecondaryWindow::Equipment).size(), 4u * 4 + 1);
    // A row of n frames takes 4n + 1 lines once shared edges are drawn a single time: 17 for the
    // upper four and 9 for the lower two, 26 together.
    EXPECT_EQ(FrameLinesOf(SecondaryWindow::SystemUnit).size(), 4u * 4 + 1 + 2 * 4 + 1);
}

TEST(CatalogueWindows, FocusOrderStopsOnceAtEveryBoxAndField) {
    for (SecondaryWindow window : kCatalogueWindows) {
        std::set<std::tuple<int, int, int>> expected;
        for (int category : Catalogue::CategoriesOf(window)) {
            for (int row = 1; row <= kRowsPerCategory; ++row) {
                for (RowControl control : {RowControl::Box, RowControl::Field}) {
                    expected.insert({static_cast<int>(control), category, row});
                }
            }
        }
        // The stops go into a multiset so that a box or field visited twice fails the comparison
        // just as a missing one does. Sorting drops the sequence, so only the membership is
        // checked here.
        std::multiset<std::tuple<int, int, int>> stops;
        for (const FocusStop& stop : CatalogueFocusOrder(window)) {
            stops.insert({static_cast<int>(stop.control), stop.item.category, stop.item.row});
        }
        EXPECT_EQ(stops, (std::multiset(expected.begin(), expected.end())));
    }
}

// The Help and About parts are looked up by window; a catalogue window has none to read.
TEST(InfoWindows, ACatalogueWindowIsRefused) {
    for (SecondaryWindow window : kCatalogueWindows) {
        // The call has to end the process with this text on its error output, and the leading ^
        // allows nothing before it. Where death tests are not supported, the macro does not check
        // the call.
        EXPECT_DEATH_IF_SUPPORTED(InfoWindowOf(window),
                                  "^kvarcelot core: InfoWindowOf: window [0-9]+ is no Help or "
                                  "About window");
    }
}

// The catalogue parts are looked up by window as well; Help and About have none.
TEST(CatalogueWindows, AWindowWithoutACatalogueIsRefused) {
    const struct {
        const char* operation;
        // Lambdas without captures convert to this pointer type, so one table can hold lookups
        // with different results and parameters; each lambda drops the result.
        void (*call)(SecondaryWindow);
    } calls[] = {
        {"CatalogueFrameOf", [](SecondaryWindow window) { CatalogueFrameOf(window); }},
        {"FrameLinesOf", [](SecondaryWindow window) { FrameLinesOf(window); }},
        {"CatalogueRows", [](SecondaryWindow window) { CatalogueRows(window); }},
        {"RowIndexOf",
         [](SecondaryWindow window) {
             // The item is a valid one, so only the window can be the reason for the refusal.
             RowIndexOf(window, {1, 1});
         }},
        {"CatalogueFocusOrder", [](SecondaryWindow window) { CatalogueFocusOrder(window); }},
    };
    for (const auto& call : calls) {
        for (SecondaryWindow window : {SecondaryWindow::Help, SecondaryWindow::About}) {
            // The expected text is built from the table row and the window number, so a refusal
            // must name the operation that was called and the window it was given.
            EXPECT_DEATH_IF_SUPPORTED(
                call.call(window), std::string("^kvarcelot core: ") + call.operation + ": window " +
                                       std::to_string(IndexOf(window)) + " shows no catalogue");
        }
    }
}

TEST(CatalogueWindows, ABoxIsNamedByCategoryRowAndBrand) {
    EXPECT_EQ(BoxAccessibleName({1, 3}), "Мониторы, 3: Nec");
    // The trailing spaces are part of the expected name: the brand is passed on without trimming.
    EXPECT_EQ(BoxAccessibleName({4, 1}), "Модемы, 1: Acorp   ");
    // Four monitors share the brand "Acer": their fields are told apart by their rows.
    EXPECT_EQ(FieldAccessibleName({1, 3}), "Мониторы, 3: Nec");
    std::set<std::string> fieldNames;
    for (int category = 1; category <= kCategoryCount; ++category) {
        for (int row = 1; row <= kRowsPerCategory; ++row) {
            fieldNames.insert(FieldAccessibleName({category, row}));
        }
    }
    // Equal names would merge in the set, so 10 * 10 = 100 entries mean that no two fields share a
    // name, even across the two windows.
    EXPECT_EQ(fieldNames.size(), static_cast<std::size_t>(kCategoryCount * kRowsPerCategory));
    EXPECT_EQ(BoxName({10, 10}), "box 10.10");
    EXPECT_EQ(FieldName({5, 1}), "field 5.1");
    EXPECT_EQ(HeadingName(9), "heading 9");
}

// The level table names each level's buttons; their presses must run that level's rules.
TEST(MainWindow, LevelButtonsRunTheirLevelsRules) {
    QuizController quiz;
    // StartGame enables the first level's button, and each later one is enabled by Done on the
    // level before. One controller therefore has to play the levels in order.
    quiz.Apply(PressInput(StartGame));
    for (int level = 1; level <= kLevelCount; ++level) {
        const LevelDefinition& definition = LevelTable::Level(level);
        ASSERT_TRUE(quiz.State().IsEnabled(definition.levelButton)) << level;
        quiz.Apply(PressInput(definition.levelButton));
        EXPECT_EQ(quiz.State().taskLine, definition.prompt) << level;
        quiz.Apply(PressInput(definition.startButton));
        // The prompt moves in two steps: choosing the level puts it on the task line, and starting
        // the level puts it in the window caption.
        EXPECT_EQ(quiz.State().windowCaption, definition.prompt) << level;
        EXPECT_TRUE(quiz.State().IsVisible(DoneButton));
        const Score before = quiz.State().total;
        quiz.Apply(PressInput(DoneButton));
        EXPECT_EQ(quiz.State().doneCount, level);
        // Done leaves the total as it is until the last level, where it clears it for another
        // game.
        EXPECT_EQ(quiz.State().total, level == kLevelCount ? 0 : before);
    }
}

// The two bars look like buttons but are never enabled: pressing them does nothing.
TEST(MainWindow, TheTwoBarsDoNothing) {
    QuizController quiz;
    // This is a copy, not a reference, so the comparison at the end can see a change that a press
    // made to the state.
    const MainWindowState before = quiz.State();
    for (MainControl bar : {LeftBar, RightBar}) {
        EXPECT_TRUE(IsButton(MainRowOf(bar).design.kind));
        quiz.Apply(PressInput(bar));
    }
    EXPECT_EQ(quiz.State(), before);
}

// The two bars are ornaments, and nothing else in any window is.
TEST(Windows, OnlyTheTwoBarsAreDecorative) {
    std::vector<std::string> decorative;
    for (const WindowDesign& window : AllWindowDesigns()) {
        for (const PlacedControl& control : window.controls) {
            if (control.design.decorative) {
                decorative.push_back(std::string(window.name) + " " + control.name);
            }
        }
    }
    // The whole list is compared, order included, so an ornament added or lost in any window fails
    // here.
    EXPECT_EQ(decorative, (std::vector<std::string>{"Form1 Command3", "Form1 Command6"}));
}

TEST(Contrast, RatiosAndTheBackingThatReachesThem) {
    // White on black gives the highest ratio, (1 + 0.05) / (0 + 0.05) = 21, and a colour on itself
    // gives 1. Swapping the two colours must not change the result.
    EXPECT_DOUBLE_EQ(ContrastRatio(0xFFFFFF, 0x000000), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(0x8080FF, 0x8080FF), 1.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(0xFFFFFF, 0x8080FF), ContrastRatio(0x8080FF, 0xFFFFFF));
    // White on the main window's blue, as designed, is short of 4.5.
    EXPECT_NEAR(ContrastRatio(0xFFFFFF, 0x8080FF), 3.25, 0.01);
    // Large text needs only 3.0, and it begins at 14 points for bold and 18 for regular. Bold 13.5
    // and regular 14 fall just short and still need 4.5.
    const struct {
        DesignFont font;
        double needed;
    } fonts[] = {
        {Bold(8.25), 4.5},  {Bold(12), 4.5},    {Bold(13.5), 4.5}, {Bold(14), 3.0},
        {Regular(14), 4.5}, {Regular(18), 3.0}, {Bold(24), 3.0},
    };
    for (const auto& [font, needed] : fonts) {
        EXPECT_EQ(TextContrastNeeded(font), needed) << font.points << (font.bold ? " bold" : "");
    }
    // `darker` tells which way the background must move from the text: down for white text, up for
    // black. It is not read for a row whose background already reaches 4.5.
    const struct {
        std::uint32_t background;
        std::uint32_t text;
        bool darker;
    } backings[] = {
        {0x8080FF, 0xFFFFFF, true},
        {0x8080FF, 0x000000, false},  // black already reads on it
        {0x404080, 0x000000, false},
        {0xFFFF00, 0xFFFFFF, true},
    };
    for (const auto& [background, text, darker] : backings) {
        const std::uint32_t backing = ContrastBacking(background, text, 4.5);
        EXPECT_GE(ContrastRatio(backing, text), 4.5) << std::hex << background;
        // A background that already suffices must come back unchanged, which leaves no direction
        // to check.
        if (ContrastRatio(background, text) >= 4.5) {
            EXPECT_EQ(backing, background);
            continue;
        }
        // The hue is kept: each channel moves the same share of its way.
        const int red = static_cast<int>(backing >> 16);
        const int blue = static_cast<int>(backing & 0xFF);
        // Red stands for the direction of the whole colour. In the rows that get this far it
        // starts at 0x80, 0x40 and 0xFF, so it has room to move the way the row asks.
        EXPECT_EQ(darker, red < static_cast<int>(background >> 16)) << std::hex << background;
        // This colour has equal red and green and a higher blue, and equal shares must keep it so.
        // Darkened by a quarter, for example, it would be 0x6060BF, not a grey.
        if (background == 0x8080FF) {
            EXPECT_EQ(red, static_cast<int>((backing >> 8) & 0xFF));
            EXPECT_GT(blue, red);
        }
    }
}

TEST(MainWindow, ButtonsStandAboveLabelsAndLabelsAbovePictures) {
    // The height is the control's place in kMainStacking, where a later entry lies on top. A
    // control missing from the list would get the list's length and pass as the highest, which the
    // count at the end of the test rules out.
    const auto height = [](MainControl control) {
        return std::find(kMainStacking.begin(), kMainStacking.end(), control) -
               kMainStacking.begin();
    };
    for (int level = 1; level <= kLevelCount; ++level) {
        const LevelDefinition& definition = LevelTable::Level(level);
        EXPECT_GT(height(definition.startButton), height(definition.picture)) << level;
        EXPECT_GT(height(TaskLine), height(definition.picture)) << level;
    }
    EXPECT_GT(height(DoneButton), height(Total));
    std::set<MainControl> every(kMainStacking.begin(), kMainStacking.end());
    EXPECT_EQ(every.size(), static_cast<std::size_t>(kMainControlCount));
}

// The other windows are built in the order of their rows; where two of their controls
// overlap, that order must agree with the stacking rule, so that a page may stack by the rule.
TEST(Windows, BuildOrderAgreesWithTheStackingRuleWhereControlsOverlap) {
    for (const WindowDesign& window : AllWindowDesigns()) {
        // The main window is left out because its stacking comes from kMainStacking, not from the
        // order of its rows.
        if (window.name == "Form1") {
            continue;
        }
        const auto& controls = window.controls;
        for (std::size_t upper = 0; upper < controls.size(); ++upper) {
            // Only controls built earlier are taken as `lower`, so each pair is met once, with the
            // later one expected on top.
            for (std::size_t lower = 0; lower < upper; ++lower) {
                if (Overlap(controls[upper].design.rect, controls[lower].design.rect)) {
                    EXPECT_TRUE(StacksAbove(controls[upper].design.kind, static_cast<int>(upper),
                                            controls[lower].design.kind, static_cast<int>(lower)))
                        << window.name << ": " << controls[upper].name << " over "
                        << controls[lower].name;
                }
            }
        }
    }
}

TEST(Windows, TheHelpSamplesShowWhatTheyCopy) {
    // Help is found by its place in the list, so reordering the designs would point the lookups
    // below at another window.
    const WindowDesign help = AllWindowDesigns()[3];
    const auto caption = [&help](std::string_view name) {
        return std::find_if(help.controls.begin(), help.controls.end(),
                            [name](const PlacedControl& control) { return control.name == name; })
            ->caption;
    };
    EXPECT_EQ(caption("startQuizTop"), "НАЧТЬ ИГРУ");
    EXPECT_EQ(caption("productUpper"), "Intel Pentium E5400");
    EXPECT_EQ(caption("productLower"), "AMD Phenom II");
    // These two captions belong to one button of the main window, which changes between them
    // during the game; Help shows them as two separate samples.
    EXPECT_EQ(caption("done"), "Сделано!");
    EXPECT_EQ(caption("playAgain"), "Играть снова");
}

// Every front end keeps its rows in CatalogueRows order and finds a product's row by its index,
// and builds an info window's controls in order and chains them by FocusPlaces: both must name
// every control exactly once, where it is.
TEST(Windows, RowsAndFocusPlacesNameEachControlWhereItIs) {
    for (SecondaryWindow window : kCatalogueWindows) {
        const std::vector<ItemRef> rows = CatalogueRows(window);
        EXPECT_EQ(rows.size(), Catalogue::CategoriesOf(window).size() * kRowsPerCategory);
        for (std::size_t index = 0; index < rows.size(); ++index) {
            // Going from index to item and back must return the same index. An item listed twice
            // would fail, as it can answer only one of its two places.
            EXPECT_EQ(RowIndexOf(window, rows[index]), index);
            EXPECT_EQ(Catalogue::WindowOf(rows[index].category), window);
        }
        for (const FocusStop& stop : CatalogueFocusOrder(window)) {
            // A focus stop must lead to a row that holds its own item, so that focus lands on the
            // product it names.
            EXPECT_EQ(rows[RowIndexOf(window, stop.item)], stop.item);
        }
    }
    for (SecondaryWindow window : {SecondaryWindow::Help, SecondaryWindow::About}) {
        const InfoWindowParts parts = InfoWindowOf(window);
        const std::vector<std::size_t> places = FocusPlaces(parts);
        // This stops the test on a mismatch, because the loop below uses one index for both lists.
        ASSERT_EQ(places.size(), parts.focusOrder.size());
        for (std::size_t i = 0; i < places.size(); ++i) {
            // Each place is an index into `controls`, and the control found there must carry the
            // name at the same position in the focus order.
            EXPECT_EQ(parts.controls[places[i]].name, parts.focusOrder[i]);
        }
    }
}

}  // namespace
}  // namespace kvarcelot::designs
