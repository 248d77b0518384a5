/*
 * Builds a window from a table of designed controls and later looks a control up in that table
 * again. Each element is given its place in the table as its number, which ListLinesOf reads back
 * to find the lines of a field's list.
 */
#include "info_window_view.h"

#include "control_builder.h"
#include "designs/info_windows.h"

namespace kvarcelot::web {

InfoWindowView::InfoWindowView(const designs::SecondaryWindowDesign& design, val& desktop)
    : PageWindow(WindowIndexOf(design.window), design.name, design.frame, design.titleIcon,
                 desktop),
      which_(design.window) {
    const std::span<const ControlDesign> controls = designs::InfoWindowOf(which_).controls;
    std::vector<ControlMarkup> markup;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        markup.push_back(MarkupOf(controls[i]));
    }
    const std::vector<val> built = AppendControls(Client(), markup);
    for (std::size_t i = 0; i < built.size(); ++i) {
        SetControlIndex(built[i], static_cast<int>(i));
    }
    std::vector<val> order;
    // The places index the design's controls; they pick the right elements only while built keeps
    // that same order.
    for (std::size_t place : designs::FocusPlaces(designs::InfoWindowOf(which_))) {
        order.push_back(built[place]);
    }
    SetFocusOrder(std::move(order));
}

std::vector<std::string_view> InfoWindowView::ListLinesOf(const val& field) const {
    const std::span<const ControlDesign> controls = designs::InfoWindowOf(which_).controls;
    const int index = IndexOfControl(field);
    // A number outside the table gives no lines instead of a read past its end.
    if (index < 0 || index >= static_cast<int>(controls.size())) {
        return {};
    }
    const std::span<const std::string_view> lines = controls[static_cast<std::size_t>(index)].lines;
    return {lines.begin(), lines.end()};
}

}  // namespace kvarcelot::web
