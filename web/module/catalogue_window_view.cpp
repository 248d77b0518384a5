#include "catalogue_window_view.h"

#include <string>

#include "catalogue.h"
#include "catalogue_window_state.h"
#include "category_groups.h"
#include "control_builder.h"
#include "designs/catalogue_windows.h"

namespace kvarcelot::web {

CatalogueWindowView::CatalogueWindowView(const designs::SecondaryWindowDesign& design,
                                         const CatalogueWindowState& state, val& desktop)
    : PageWindow(WindowIndexOf(design.window), design.name, design.frame,
                 design.iconFiles.front().file, desktop),
      state_(state),
      categories_(Catalogue::CategoriesOf(design.window)) {
    // The lines lie on the background, under the headings; the rows above both. Each box is
    // written as the state shows it now.
    std::vector<ControlMarkup> markup;
    for (const PixelRect& line : designs::FrameLineRects(state.Window())) {
        markup.push_back(LineMarkup(line, designs::kFrameLineColour));
    }
    for (int category : categories_) {
        markup.push_back(MarkupOf(designs::HeadingDesign(category),
                                  " data-heading=\"" + std::to_string(category) + "\"" +
                                      HeadingIdAttribute(design.name, category)));
    }
    const std::size_t firstRow = markup.size();
    for (const ItemRef item : designs::CatalogueRows(state.Window())) {
        const std::string hooks = " data-item=\"" + designs::ItemKey(item) + "\"";
        ControlDesign box = designs::BoxDesign(item);
        box.ticked = state.IsTicked(item);
        const bool enabled = state.IsEnabled(item);
        markup.push_back(MarkupOf(box, hooks + " data-part=\"box\"" +
                                           RowIdAttribute(design.name, "box", item) +
                                           FlagAttributes(box.kind, true, enabled)));
        const ControlDesign field = designs::FieldDesign(item);
        markup.push_back(MarkupOf(
            field, hooks + " data-part=\"field\"" + RowIdAttribute(design.name, "field", item)));
        rows_.push_back({item, val::null(), val::null(), enabled});
    }
    // Each category band is a group for a screen reader (category_groups.h).
    for (int category : categories_) {
        markup.push_back(CategoryGroupMarkup(design.name, category));
    }
    const std::vector<val> built = AppendControls(Client(), markup);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        rows_[i].box = built[firstRow + 2 * i];
        rows_[i].field = built[firstRow + 2 * i + 1];
        SetControlIndex(rows_[i].box, static_cast<int>(i));
        SetControlIndex(rows_[i].field, static_cast<int>(i));
    }
    std::vector<val> order;
    for (const designs::FocusStop& stop : designs::CatalogueFocusOrder(state.Window())) {
        const Row& row = RowOf(stop.item);
        order.push_back(stop.control == designs::RowControl::Box ? row.box : row.field);
    }
    SetFocusOrder(std::move(order));
}

void CatalogueWindowView::Refresh() {
    const val focused = FocusedControl();
    for (Row& row : rows_) {
        // The browser ticks or unticks a clicked box by itself, before the page hears of the
        // click; so the state's tick is held against what the box shows, and a tick the quiz
        // refused is taken back here. Nothing but this window enables or disables a box.
        const bool ticked = state_.IsTicked(row.item);
        if (IsChecked(row.box) != ticked) {
            SetProperty(row.box, "checked", val(ticked));
        }
        const bool enabled = state_.IsEnabled(row.item);
        if (row.enabled != enabled) {
            SetEnabled(row.box, enabled);
            row.enabled = enabled;
        }
    }
    // A ticked box is locked; the focus moves on to the next control.
    PassFocusOn(focused);
}

std::optional<Input> CatalogueWindowView::InputOf(const val& target) const {
    // Any click on a box is a tick asked of the quiz, as on the desktop, whatever the browser
    // did to the box: the quiz refuses it on a ticked or locked box, and Refresh puts it back.
    const Row* row = RowAt(Closest(target, "[data-part=box]"));
    if (row == nullptr) {
        return std::nullopt;
    }
    return TickInput(row->item);
}

std::vector<std::string_view> CatalogueWindowView::ListLinesOf(const val& field) const {
    const Row* row = RowAt(field);
    if (row == nullptr) {
        return {};
    }
    const std::span<const std::string_view> lines = designs::FieldDesign(row->item).lines;
    return {lines.begin(), lines.end()};
}

const CatalogueWindowView::Row* CatalogueWindowView::RowAt(const val& control) const {
    const int index = IndexOfControl(control);
    return index >= 0 && index < static_cast<int>(rows_.size())
               ? &rows_[static_cast<std::size_t>(index)]
               : nullptr;
}

const CatalogueWindowView::Row& CatalogueWindowView::RowOf(ItemRef item) const {
    return rows_[designs::RowIndexOf(state_.Window(), item)];
}

}  // namespace kvarcelot::web
