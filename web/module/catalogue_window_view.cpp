#include "catalogue_window_view.h"

#include <span>
#include <utility>

#include "catalogue_markup.h"
#include "catalogue_window_state.h"
#include "control_builder.h"
#include "designs/catalogue_windows.h"

namespace kvarcelot::web {

CatalogueWindowView::CatalogueWindowView(const designs::SecondaryWindowDesign& design,
                                         const CatalogueWindowState& state, val& desktop)
    : PageWindow(WindowIndexOf(design.window), design.name, design.frame, design.titleIcon,
                 desktop),
      state_(state) {
    const CatalogueMarkup markup = CatalogueControlsMarkup(design.name, state);
    const std::vector<val> built = AppendControls(Client(), markup.controls);
    for (const CatalogueMarkup::RowPlaces& places : markup.rows) {
        const int index = static_cast<int>(rows_.size());
        Row row{places.item, built[places.box], built[places.field], state.IsEnabled(places.item)};
        SetControlIndex(row.box, index);
        SetControlIndex(row.field, index);
        rows_.push_back(std::move(row));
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
            SetEnabled(row.box, designs::BoxDesign(row.item).kind, enabled);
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
