#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "designs/controls.h"
#include "designs/twips.h"
#include "designs/window_frame.h"
#include "item_ref.h"
#include "secondary_window.h"

namespace kvarcelot::designs {

// "Оборудование" (Form2) and "Системный блок" (Form3): a frame with a heading per category,
// and per product a check box and a locked drop-down field. A front end's window shows the
// state of one window instance (CatalogueWindowState), which it only reads: a click on a box
// is a TickInput, which the quiz takes or refuses, and the window's refresh after the input
// shows what the quiz made of it, not what the click did.
// What takes a window takes one of kCatalogueWindows; any other ends the program with a
// message (misuse.h).

// The window frames; the captions are those of the main window's buttons that open them.
const WindowFrame& CatalogueFrameOf(SecondaryWindow window);

// ---- Where a category stands -------------------------------------------------------------

// The upper band has four one-column frames, the lower band of the system-unit window two
// frames of two columns each.
enum class Band { Upper, Lower };

struct CategoryPlace {
    Band band;
    int firstColumn;  // 1 to 4
    int columnCount;  // 1 in the upper band, 2 in the lower
};

inline constexpr std::array<CategoryPlace, kCategoryCount> kCategoryPlaces{{
    {Band::Upper, 1, 1},  // 1 Мониторы
    {Band::Upper, 2, 1},  // 2 Принтеры
    {Band::Upper, 3, 1},  // 3 Клавиатуры
    {Band::Upper, 4, 1},  // 4 Модемы
    {Band::Upper, 1, 1},  // 5 Процессоры
    {Band::Upper, 2, 1},  // 6 Оперативная память
    {Band::Upper, 3, 1},  // 7 Материнские платы
    {Band::Upper, 4, 1},  // 8 Видеокарты
    {Band::Lower, 1, 2},  // 9 Жесткие диски
    {Band::Lower, 3, 2},  // 10 Сетевые карты
}};

constexpr const CategoryPlace& CategoryPlaceOf(int category) {
    return kCategoryPlaces[category - 1];
}

// ---- Category frames and headings ----------------------------------------------------------

// A category's frame: a rectangle of one-pixel lines whose top edge leaves a gap for the
// heading, which stands across it.
struct CategoryFrame {
    int category;
    int left;
    int right;
    int top;
    int bottom;
    int gapLeft;  // the top edge runs from `left` to here and from `gapRight` to `right`
    int gapRight;
    TwipRect heading;
    DesignColour headingText;
};

inline constexpr DesignColour kFrameLineColour = SystemColour(kWindowTextIndex);
// What a frame line is drawn in where its colour is left standard, on both front ends.
inline constexpr StandardRole kFrameLineStandard = StandardRole::ButtonText;
inline constexpr DesignColour kHeadingText = SystemColour(kButtonTextIndex);
inline constexpr DesignColour kHeadingBackground = Rgb(0xFFFFFF);
inline constexpr DesignFont kHeadingFont = Bold(8.25);

// clang-format off
inline constexpr std::array<CategoryFrame, kCategoryCount> kCategoryFrames{{
    // category  left  right   top  bottom  gap: left  right   heading box               text
    { 1,   120,  2880,  120,  3960,   840,  1920, {  960,    0,  975, 255}, kHeadingText},
    { 2,  2880,  5640,  120,  3960,  3600,  4680, { 3720,    0,  975, 255}, kHeadingText},
    { 3,  5640,  8400,  120,  3960,  6240,  7560, { 6360,    0, 1095, 255}, kHeadingText},
    { 4,  8400, 11160,  120,  3960,  9240, 10200, { 9360,    0,  855, 255}, kHeadingText},
    { 5,   120,  2880,  120,  3960,   720,  2040, {  840,    0, 1215, 255}, Rgb(0x000000)},
    { 6,  2880,  5640,  120,  3960,  3240,  5400, { 3360,    0, 1935, 255}, kHeadingText},
    { 7,  5640,  8400,  120,  3960,  6000,  8040, { 6120,    0, 1815, 255}, kHeadingText},
    { 8,  8400, 11160,  120,  3960,  9240, 10320, { 9240,    0, 1095, 255}, kHeadingText},
    { 9,   120,  5640, 4200,  6240,  2160,  3600, { 2160, 4080, 1455, 255}, kHeadingText},
    {10,  5640, 11160, 4200,  6240,  7560,  9120, { 7680, 4080, 1455, 255}, kHeadingText},
}};
// clang-format on

constexpr const CategoryFrame& CategoryFrameOf(int category) {
    return kCategoryFrames[category - 1];
}

// A category's heading label; its caption is the category's, from the catalogue.
ControlDesign HeadingDesign(int category);

// A straight one-pixel line, from (x1, y1) to (x2, y2) in twips.
struct TwipLine {
    int x1;
    int y1;
    int x2;
    int y2;

    friend constexpr bool operator==(TwipLine, TwipLine) = default;
};

// Every line the window paints on its background, under the headings: the frames of its
// categories, where two neighbours share one vertical edge.
std::vector<TwipLine> FrameLinesOf(SecondaryWindow window);

// The same lines as the rectangles of pixels each front end fills, one pixel across and both
// ends included, in the order of FrameLinesOf.
std::vector<PixelRect> FrameLineRects(SecondaryWindow window);

// ---- Rows ----------------------------------------------------------------------------------

// The four columns of rows, the same in both windows and both bands.
struct CatalogueColumn {
    int boxLeft;
    int fieldLeft;
};
inline constexpr std::array<CatalogueColumn, 4> kCatalogueColumns{
    {{240, 480}, {3000, 3240}, {5760, 6000}, {8520, 8760}}};

constexpr int FirstRowTop(Band band) {
    return band == Band::Upper ? 360 : 4440;
}
inline constexpr int kRowPitch = 360;
inline constexpr int kFieldWidth = 2295;
inline constexpr int kFieldHeight = 315;
inline constexpr int kBoxSize = 255;

struct OddBoxHeight {
    ItemRef item;
    int height;
};
// The boxes whose height differs from their width; the square stays centred in the height.
inline constexpr std::array<OddBoxHeight, 9> kOddBoxHeights{{
    {{1, 3}, 315},
    {{2, 3}, 315},
    {{3, 3}, 315},
    {{4, 3}, 315},
    {{5, 4}, 195},
    {{6, 4}, 195},
    {{7, 4}, 195},
    {{9, 4}, 195},
    {{10, 6}, 195},
}};

constexpr int BoxHeightOf(ItemRef item) {
    for (const OddBoxHeight& odd : kOddBoxHeights) {
        if (odd.item == item) {
            return odd.height;
        }
    }
    return kBoxSize;
}

struct RowPlace {
    TwipRect box;
    TwipRect field;
};

// A category fills its columns left to right, each column top to bottom.
constexpr RowPlace RowPlaceOf(ItemRef item) {
    const CategoryPlace& place = CategoryPlaceOf(item.category);
    const int rowsPerColumn = kRowsPerCategory / place.columnCount;
    const CatalogueColumn& column =
        kCatalogueColumns[place.firstColumn - 1 + (item.row - 1) / rowsPerColumn];
    const int top = FirstRowTop(place.band) + kRowPitch * ((item.row - 1) % rowsPerColumn);
    return {{column.boxLeft, top, kBoxSize, BoxHeightOf(item)},
            {column.fieldLeft, top, kFieldWidth, kFieldHeight}};
}

// A catalogue window's products in the order of its rows, a box and a field each: category by
// category, rows 1 to 10. Every front end keeps its rows in this order, and finds a product's
// row by its index in them.
std::vector<ItemRef> CatalogueRows(SecondaryWindow window);
std::size_t RowIndexOf(SecondaryWindow window, ItemRef item);

// A product's check box (unticked, as built) and its drop-down field, whose text is the
// product's brand text and whose list is the product's lines.
ControlDesign BoxDesign(ItemRef item);
ControlDesign FieldDesign(ItemRef item);

// What a screen reader calls a product's box, which has no caption of its own: the category's
// caption, the row and the brand text, as in "Мониторы, 3: Nec".
std::string BoxAccessibleName(ItemRef item);
// What a screen reader calls a product's drop-down field: named as its box, since the brand
// text alone names several fields of a category alike; the text is the field's value.
std::string FieldAccessibleName(ItemRef item);

// The names by which the catalogue's controls are known outside the window (test hooks, the
// design dump): "heading 5", "box 5.3", "field 5.3".
std::string ItemKey(ItemRef item);  // "5.3"
std::string HeadingName(int category);
std::string BoxName(ItemRef item);
std::string FieldName(ItemRef item);

// ---- Keyboard focus ------------------------------------------------------------------------

enum class RowControl { Box, Field };

struct FocusStop {
    RowControl control;
    ItemRef item;

    friend constexpr bool operator==(FocusStop, FocusStop) = default;
};

// The window's whole tab order, one stop per box and per field; the first enabled stop has the
// focus when the window opens.
std::span<const FocusStop> CatalogueFocusOrder(SecondaryWindow window);

}  // namespace kvarcelot::designs
