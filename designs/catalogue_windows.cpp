/*
 * Turns the catalogue and the layout tables into what a front end needs to draw and drive the two
 * catalogue windows: control designs, frame lines, names, row order and tab order. The tab orders
 * are written as short runs and expanded at compile time, while the spoken texts are built once at
 * first use and then kept. Functions that take a window look it up through EntryOf first, which
 * refuses a window without a catalogue before any of its data is read.
 */
#include "designs/catalogue_windows.h"
#include "designs/secondary_windows.h"

#include <algorithm>
#include <array>
#include <string>

#include "catalogue.h"
#include "designs/main_window.h"
#include "misuse.h"

namespace kvarcelot::designs {

namespace {

// Neighbours share one vertical edge: the right-hand frame draws it as its left edge.
bool HasRightNeighbour(const CategoryFrame& frame) {
    // Coordinates alone are not enough, because both windows use the same ones: frame 1 ends at
    // 2880, where 2 and 6 both begin, but only 2 is in its window. The top tells the bands apart:
    // frame 9 ends at 5640, where 7 and 10 begin, but only 10 shares its top of 4200.
    return std::any_of(
        kCategoryFrames.begin(), kCategoryFrames.end(), [&frame](const CategoryFrame& other) {
            return Catalogue::WindowOf(other.category) == Catalogue::WindowOf(frame.category) &&
                   other.top == frame.top && other.left == frame.right;
        });
}

TwipLine HorizontalLine(int left, int right, int y) {
    return {left, y, right, y};
}
TwipLine VerticalLine(int x, int top, int bottom) {
    return {x, top, x, bottom};
}

// ---- Keyboard focus ------------------------------------------------------------------------

// A run of controls of one category in the tab order.
struct TabRun {
    RowControl control;
    int category;
    std::span<const int> rows;
};

// The runs and spans below only point into these arrays, so the arrays must have static storage. A
// span cannot run backwards, hence a second array for the descending order.
constexpr int kRowsUpArray[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
constexpr int kRowsDownArray[] = {10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
constexpr std::span<const int> kRowsUp(kRowsUpArray);
constexpr std::span<const int> kRowsDown(kRowsDownArray);
// These two orders follow no pattern, but each must still hold every row from 1 to 10 once, or a
// box would drop out of the tab order.
constexpr int kDiskBoxRows[] = {10, 9, 8, 7, 6, 5, 3, 4, 2, 1};
constexpr int kNetworkBoxRows[] = {10, 9, 1, 8, 5, 6, 4, 3, 2, 7};

// Category 1 is split around row 10: its field comes after the other nine, and its box is the last
// stop of the window. In the descending array row 10 is the first element, so first(1) picks it
// and subspan(1) leaves it out.
constexpr TabRun kEquipmentTabOrder[] = {
    {RowControl::Box, 1, kRowsDown.subspan(1)},    // rows 9 down to 1
    {RowControl::Field, 1, kRowsDown.subspan(1)},  // rows 9 down to 1
    {RowControl::Field, 1, kRowsDown.first(1)},    // row 10
    {RowControl::Field, 2, kRowsUp},
    {RowControl::Box, 2, kRowsUp},
    {RowControl::Field, 3, kRowsUp},
    {RowControl::Box, 3, kRowsUp},
    {RowControl::Field, 4, kRowsUp},
    {RowControl::Box, 4, kRowsUp},
    {RowControl::Box, 1, kRowsDown.first(1)},  // row 10
};

// The field of row 6 in category 5 is taken out of its run and ends the window's order. Offsets
// count from 0, so subspan(6) starts at row 7 and subspan(5, 1) is row 6 alone.
constexpr TabRun kSystemUnitTabOrder[] = {
    {RowControl::Field, 5, kRowsUp.first(5)},    // rows 1 to 5
    {RowControl::Field, 5, kRowsUp.subspan(6)},  // rows 7 to 10
    {RowControl::Box, 5, kRowsUp},
    {RowControl::Box, 6, kRowsDown},
    {RowControl::Field, 6, kRowsDown},
    {RowControl::Box, 7, kRowsDown},
    {RowControl::Field, 7, kRowsDown},
    {RowControl::Box, 8, kRowsDown},
    {RowControl::Field, 8, kRowsDown},
    {RowControl::Box, 9, kDiskBoxRows},
    {RowControl::Field, 9, kRowsDown},
    {RowControl::Box, 10, kNetworkBoxRows},
    {RowControl::Field, 10, kRowsDown},
    {RowControl::Field, 5, kRowsUp.subspan(5, 1)},  // row 6
};

// A window's runs one after the other, one stop per control: every box and field once.
template <std::size_t stops>
constexpr std::array<FocusStop, stops> Expand(std::span<const TabRun> runs) {
    std::array<FocusStop, stops> order{};
    std::size_t next = 0;
    for (const TabRun& run : runs) {
        for (int row : run.rows) {
            order[next++] = {run.control, {run.category, row}};
        }
    }
    // The orders are constexpr, so reaching this throw stops the build; too many stops do so as
    // well, by writing past the array. Only the number is compared here, so the run tables
    // themselves must keep each stop unique.
    if (next != stops) {
        throw "the runs do not hold one stop per control";
    }
    return order;
}

// A box and a field for every row of the window's categories.
constexpr std::size_t StopsOf(SecondaryWindow window) {
    // Four categories give 2 * 4 * 10 = 80 stops, six give 120.
    return 2 * Catalogue::CategoriesOf(window).size() * kRowsPerCategory;
}
// The expanded orders are named constants because the window entries keep spans of them, which
// CatalogueFocusOrder hands out.
constexpr auto kEquipmentFocusOrder =
    Expand<StopsOf(SecondaryWindow::Equipment)>(kEquipmentTabOrder);
constexpr auto kSystemUnitFocusOrder =
    Expand<StopsOf(SecondaryWindow::SystemUnit)>(kSystemUnitTabOrder);

// ---- The windows ---------------------------------------------------------------------------

struct CatalogueWindowEntry {
    SecondaryWindow window;
    std::span<const FocusStop> focusOrder;
};

// One entry per catalogue window, in the order of kCatalogueWindows.
constexpr std::array<CatalogueWindowEntry, kCatalogueWindows.size()> kWindows{{
    {SecondaryWindow::Equipment, kEquipmentFocusOrder},
    {SecondaryWindow::SystemUnit, kSystemUnitFocusOrder},
}};

// Evaluated at compile time, so reordering one of the two tables without the other breaks the
// build.
constexpr bool ListedInCatalogueOrder() {
    for (std::size_t index = 0; index < kWindows.size(); ++index) {
        if (kWindows[index].window != kCatalogueWindows[index]) {
            return false;
        }
    }
    return true;
}
static_assert(ListedInCatalogueOrder());

const CatalogueWindowEntry& EntryOf(SecondaryWindow window, const char* operation) {
    for (const CatalogueWindowEntry& entry : kWindows) {
        if (entry.window == window) {
            return entry;
        }
    }
    // No return follows, because a refusal ends the program.
    RefuseMisuse(operation, "window ", IndexOf(window), " shows no catalogue");
}

// The window's categories, once it is known to be a catalogue window.
std::span<const int> CategoriesOf(SecondaryWindow window, const char* operation) {
    return Catalogue::CategoriesOf(EntryOf(window, operation).window);
}

}  // namespace

const WindowFrame& CatalogueFrameOf(SecondaryWindow window) {
    return SecondaryWindowDesignOf(EntryOf(window, "CatalogueFrameOf").window).frame;
}

ControlDesign HeadingDesign(int category) {
    const CategoryFrame& frame = CategoryFrameOf(category);
    ControlDesign heading;
    heading.kind = ControlKind::Label;
    heading.caption = Catalogue::Category(category).caption;
    heading.rect = frame.heading;
    heading.background = kHeadingBackground;
    heading.text = frame.headingText;
    heading.font = kHeadingFont;
    return heading;
}

std::vector<TwipLine> FrameLinesOf(SecondaryWindow window) {
    std::vector<TwipLine> lines;
    for (int category : CategoriesOf(window, "FrameLinesOf")) {
        const CategoryFrame& frame = CategoryFrameOf(category);
        // The top edge is two pieces with the heading's gap between them: for category 1, 120 to
        // 840 and 1920 to 2880.
        lines.push_back(HorizontalLine(frame.left, frame.gapLeft, frame.top));
        lines.push_back(HorizontalLine(frame.gapRight, frame.right, frame.top));
        lines.push_back(HorizontalLine(frame.left, frame.right, frame.bottom));
        lines.push_back(VerticalLine(frame.left, frame.top, frame.bottom));
        // A shared edge must be listed once only. In a row of four frames the first three give
        // four lines each and the last gives five, 17 in all.
        if (!HasRightNeighbour(frame)) {
            lines.push_back(VerticalLine(frame.right, frame.top, frame.bottom));
        }
    }
    return lines;
}

std::vector<PixelRect> FrameLineRects(SecondaryWindow window) {
    std::vector<PixelRect> rects;
    for (const TwipLine& line : FrameLinesOf(window)) {
        // The smaller end comes first, so a line's direction does not matter. Both ends are
        // converted before they are subtracted, so lines that meet at one twip position also meet
        // at one pixel.
        const int left = Px(std::min(line.x1, line.x2));
        const int right = Px(std::max(line.x1, line.x2));
        const int top = Px(std::min(line.y1, line.y2));
        const int bottom = Px(std::max(line.y1, line.y2));
        // The added 1 counts the end pixel too; without it a vertical line, whose left and right
        // are equal, would have no width.
        rects.push_back({left, top, right - left + 1, bottom - top + 1});
    }
    return rects;
}

namespace {
// What a screen reader is told of each product's box, made once for the whole catalogue, so that
// a box's design can hold views of them.
struct BoxSpeech {
    std::string name;
    std::string description;
};
const BoxSpeech& BoxSpeechOf(ItemRef item) {
    // Built on the first call and never changed afterwards, so views of these strings stay valid
    // while the program runs. A temporary string would leave a design's views dangling.
    static const auto speech = [] {
        std::array<BoxSpeech, kItemCount> all;
        for (int category = 1; category <= kCategoryCount; ++category) {
            for (int row = 1; row <= kRowsPerCategory; ++row) {
                const ItemRef each{category, row};
                // Writing and reading must count from the same first category, here 1, or a box
                // would be given another product's words.
                BoxSpeech& said = all[ItemIndexFrom(1, each)];
                said.name = BoxAccessibleName(each);
                for (std::string_view line : Catalogue::Item(each).listLines()) {
                    // The line break goes in front of each further line, so the text neither
                    // starts nor ends with one.
                    said.description += (said.description.empty() ? "" : "\n");
                    said.description += line;
                }
            }
        }
        return all;
    }();
    return speech[ItemIndexFrom(1, item)];
}
// A field is named as its box; its text is its value.
std::string_view FieldSpeechOf(ItemRef item) {
    return BoxSpeechOf(item).name;
}
}  // namespace

ControlDesign BoxDesign(ItemRef item) {
    ControlDesign box;
    box.kind = ControlKind::CheckBox;
    box.rect = RowPlaceOf(item).box;
    // Taken by reference from the shared table; a copy would be gone when the design is returned.
    const BoxSpeech& speech = BoxSpeechOf(item);
    box.accessibleName = speech.name;
    box.accessibleDescription = speech.description;
    return box;
}

ControlDesign FieldDesign(ItemRef item) {
    const CatalogueItem& product = Catalogue::Item(item);
    ControlDesign field;
    field.kind = ControlKind::LockedComboBox;
    field.caption = product.brandText;
    field.rect = RowPlaceOf(item).field;
    field.lines = product.listLines();
    field.accessibleName = FieldSpeechOf(item);
    return field;
}

// Makes a new string on each call; the box and field designs use the stored result instead.
std::string BoxAccessibleName(ItemRef item) {
    std::string name(Catalogue::Category(item.category).caption);
    name += ", ";
    name += std::to_string(item.row);
    name += ": ";
    name += Catalogue::Item(item).brandText;
    return name;
}

std::string FieldAccessibleName(ItemRef item) {
    return BoxAccessibleName(item);
}

std::string ItemKey(ItemRef item) {
    return std::to_string(item.category) + '.' + std::to_string(item.row);
}
std::string HeadingName(int category) {
    return "heading " + std::to_string(category);
}
std::string BoxName(ItemRef item) {
    return "box " + ItemKey(item);
}
std::string FieldName(ItemRef item) {
    return "field " + ItemKey(item);
}

// The order of these loops is a contract: RowIndexOf computes a position from it without searching
// the list.
std::vector<ItemRef> CatalogueRows(SecondaryWindow window) {
    std::vector<ItemRef> rows;
    for (int category : CategoriesOf(window, "CatalogueRows")) {
        for (int row = 1; row <= kRowsPerCategory; ++row) {
            rows.push_back({category, row});
        }
    }
    return rows;
}

std::size_t RowIndexOf(SecondaryWindow window, ItemRef item) {
    // Counting starts at the window's own first category, so its first row has index 0. This
    // matches CatalogueRows as long as a window's categories are consecutive and ascending; the
    // item must belong to the window.
    return ItemIndexFrom(CategoriesOf(window, "RowIndexOf").front(), item);
}

std::span<const FocusStop> CatalogueFocusOrder(SecondaryWindow window) {
    // The span points at a compile-time constant, so a caller may keep it.
    return EntryOf(window, "CatalogueFocusOrder").focusOrder;
}

}  // namespace kvarcelot::designs
