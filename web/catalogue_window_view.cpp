/*
 * Builds the pages of the catalogue and information windows and maps page elements back to the
 * designs behind them. A catalogue window writes lines, headings and rows as one batch of markup,
 * then keeps the returned elements in a row table. A click finds its row through the product key
 * on the element, goes to the controller if it ticked the box, and ends in a refresh that brings
 * the page back to the state. The information windows only look up their designs.
 */
#include "catalogue_window_view.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "catalogue.h"
#include "category_groups.h"
#include "control_builder.h"
#include "design_source.h"
#include "designs/catalogue_windows.h"
#include "designs/info_windows.h"
#include "designs/window_frame.h"
#include "quiz_controller.h"
#include "window_registry.h"

namespace kvarcelot::web {

namespace {

// Reads a key such as "5.3" into category 5 and row 3. The dot must follow the first number
// directly; an empty key or one without a dot gives false. The item may be partly written on
// failure, so use it only after true.
bool ParseItemKey(const std::string& key, ItemRef& item) {
    const char* end = key.data() + key.size();
    const auto category = std::from_chars(key.data(), end, item.category);
    if (category.ec != std::errc() || category.ptr == end || *category.ptr != '.') {
        return false;
    }
    return std::from_chars(category.ptr + 1, end, item.row).ec == std::errc();
}

// Copies the views, not the characters they point to, so the text must outlive the result.
std::vector<std::string_view> LinesOf(std::span<const std::string_view> lines) {
    return {lines.begin(), lines.end()};
}

}  // namespace

CatalogueWindowView::CatalogueWindowView(SecondaryWindow which, CatalogueWindowState& state,
                                         QuizController& controller,
                                         std::function<void()> afterPick, val& desktop)
    : PageWindow(designs::WindowName(which), designs::CatalogueFrameOf(state.Form()),
                 IconFile(which), true, desktop),
      state_(state),
      controller_(controller),
      afterPick_(std::move(afterPick)),
      categories_(Catalogue::CategoriesOf(which)) {
    // The lines lie on the background, under the headings; the rows above both.
    std::vector<ControlMarkup> markup;
    for (const PixelRect& line : FrameLineRects(state.Form())) {
        markup.push_back(LineMarkup(line, designs::kFrameLineColour));
    }
    for (int category : categories_) {
        markup.push_back(MarkupOf(designs::HeadingDesign(category),
                                  " data-heading=\"" + std::to_string(category) + "\""));
    }
    // Lines and headings come first, so their count is the index of the first box. From here each
    // row adds a box and then a field: with 6 elements before them, the first row is at 6 and 7,
    // the second at 8 and 9.
    const std::size_t firstRow = markup.size();
    for (int category : categories_) {
        for (int row = 1; row <= kRowsPerCategory; ++row) {
            const ItemRef item{category, row};
            const std::string key = " data-item=\"" + designs::ItemKey(item) + "\"";
            designs::ControlDesign box = designs::BoxDesign(item);
            const std::string boxName = designs::BoxAccessibleName(item);
            box.accessibleName = boxName;
            markup.push_back(MarkupOf(box, key + " data-part=\"box\""));
            designs::ControlDesign field = designs::FieldDesign(item);
            const std::string fieldName = designs::FieldAccessibleName(item);
            field.accessibleName = fieldName;
            markup.push_back(MarkupOf(field, key + " data-part=\"field\""));
        }
    }
    // The elements come back in markup order, which is what lets the loop below pair them by
    // position. Any markup added between the rows would shift every later pair.
    const std::vector<val> built = AppendControls(Client(), markup);
    rows_.reserve(categories_.size() * kRowsPerCategory);
    std::size_t at = firstRow;
    for (int category : categories_) {
        for (int row = 1; row <= kRowsPerCategory; ++row, at += 2) {
            rows_.push_back({{category, row}, built[at], built[at + 1]});
        }
    }
    // The lookup by item reads the row table, so the focus order can be made only once that table
    // is full.
    std::vector<val> order;
    for (const designs::FocusStop& stop : designs::CatalogueFocusOrder(state.Form())) {
        Row& row = RowOf(stop.item);
        order.push_back(stop.control == designs::RowControl::Box ? row.box : row.field);
    }
    SetFocusOrder(std::move(order));
    GroupCategoryBands(Client(), Name());
    // Built unticked and enabled, as a new instance's state is; the refresh shows any other.
    Refresh();
}

// Compares the state with what each row last showed and writes only the differences, which spares
// calls into the page. The remembered flags must therefore match the page, or a needed write is
// skipped.
void CatalogueWindowView::Refresh() {
    // Taken before the loop, since a browser may take the focus away from a box once it is
    // disabled.
    const val focused = FocusedControl();
    for (Row& row : rows_) {
        const bool ticked = state_.IsTicked(row.item);
        const bool enabled = state_.IsEnabled(row.item);
        if (row.ticked != ticked) {
            SetProperty(row.box, "checked", val(ticked));
        }
        if (row.enabled != enabled) {
            SetEnabled(row.box, enabled);
        }
        row.ticked = ticked;
        row.enabled = enabled;
    }
    // A ticked box is locked; the focus moves on to the next control.
    PassFocusOn(focused);
}

void CatalogueWindowView::OnClick(const val& target) {
    // A click outside the boxes finds no matching element, and the row lookup then returns
    // nullptr.
    const val box = Closest(target, "input[data-part=box]");
    Row* row = RowOf(box);
    if (row == nullptr) {
        return;
    }
    // The browser has already toggled the box: the row now holds what the page shows, so that
    // Refresh, the only writer, puts back a tick the state does not allow.
    row->ticked = box["checked"].isTrue();
    // The controller runs before the refresh, so that the refresh shows its result. If it leaves
    // the item unticked, the row says ticked and the state does not, and the refresh clears the
    // box. A click that unticks never reaches the controller.
    const bool picks = row->ticked && controller_.TickBox(state_, row->item);
    Refresh();
    // The callback may be empty; it runs only after a successful pick, when the boxes are up to
    // date.
    if (picks && afterPick_) {
        afterPick_();
    }
}

std::vector<std::string_view> CatalogueWindowView::ListLinesOf(const val& field) const {
    const Row* row = RowOf(field);
    if (row == nullptr) {
        return {};
    }
    return LinesOf(designs::FieldDesign(row->item).lines);
}

// Casting const away is sound here because this overload runs on a non-const window, which owns
// the rows.
CatalogueWindowView::Row* CatalogueWindowView::RowOf(const val& control) {
    return const_cast<Row*>(std::as_const(*this).RowOf(control));
}

const CatalogueWindowView::Row* CatalogueWindowView::RowOf(const val& control) const {
    ItemRef item;
    // The order of the tests matters: the attribute is read only from a real element, and the
    // state must cover the item before it may index the rows.
    if (IsNull(control) || !ParseItemKey(Attribute(control, "data-item"), item) ||
        !state_.Covers(item)) {
        return nullptr;
    }
    // The index counts from the window's first category, in the order the constructor filled the
    // table: row 3 of that category is at index 2.
    return &rows_[ItemIndexFrom(categories_.front(), item)];
}

// Makes no check, so the item must belong to this window.
CatalogueWindowView::Row& CatalogueWindowView::RowOf(ItemRef item) {
    return rows_[ItemIndexFrom(categories_.front(), item)];
}

// ---- Help and About ---------------------------------------------------------------------------

InfoWindowView::InfoWindowView(SecondaryWindow which, val& desktop)
    : PageWindow(designs::WindowName(which), designs::InfoWindowOf(which).frame, IconFile(which),
                 true, desktop),
      which_(which) {
    const designs::InfoWindowParts parts = designs::InfoWindowOf(which);
    std::vector<ControlMarkup> markup;
    for (const ControlDesign& design : parts.controls) {
        markup.push_back(MarkupOf(design));
    }
    const std::vector<val> built = AppendControls(Client(), markup);
    std::vector<val> order;
    const auto controls = parts.controls;
    // The focus order names controls, and a control's position in the design is also its position
    // among the built elements. A name without a control is skipped.
    for (std::string_view name : parts.focusOrder) {
        const auto found = std::find_if(controls.begin(), controls.end(),
                                        [name](const ControlDesign& c) { return c.name == name; });
        if (found != controls.end()) {
            order.push_back(built[static_cast<std::size_t>(found - controls.begin())]);
        }
    }
    SetFocusOrder(std::move(order));
}

// Finds the design again by the name kept on the element; an unknown name gives an empty list.
std::vector<std::string_view> InfoWindowView::ListLinesOf(const val& field) const {
    const auto controls = designs::InfoWindowOf(which_).controls;
    const std::string name = Attribute(field, "data-control");
    const auto found = std::find_if(controls.begin(), controls.end(),
                                    [&name](const ControlDesign& c) { return c.name == name; });
    return found == controls.end() ? std::vector<std::string_view>{} : LinesOf(found->lines);
}

}  // namespace kvarcelot::web
