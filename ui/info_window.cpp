/*
 * Builds a fixed text window from its design tables: frame, controls, then Tab order.
 */
#include "info_window.h"

#include <vector>

#include "designs/info_windows.h"
#include "form_builder.h"

namespace kvarcelot::ui {

InfoWindow::InfoWindow(SecondaryWindow window) {
    const designs::InfoWindowParts parts = designs::InfoWindowOf(window);
    // Precedes the controls, which set a font only where it differs from the window's.
    SetUpWindow(*this, parts.frame);
    std::vector<QWidget*> built;
    for (const designs::ControlDesign& design : parts.controls) {
        built.push_back(BuildControl(design, this));
    }
    std::vector<QWidget*> order;
    // Places index `built`, which therefore keeps the order of `parts.controls`.
    for (std::size_t place : designs::FocusPlaces(parts)) {
        order.push_back(built[place]);
    }
    ChainFocus(order);
}

}  // namespace kvarcelot::ui
