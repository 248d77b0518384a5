/*
 * Turns a window's design into widgets, then finds them by name to chain the focus.
 */
#include "info_windows.h"

#include <span>
#include <string_view>
#include <vector>

#include "designs/info_windows.h"
#include "form_builder.h"

namespace kvarcelot::ui {

namespace {

// `name` must belong to a direct child: findChild returns null otherwise.
QWidget& Child(QWidget& window, std::string_view name) {
    return *window.findChild<QWidget*>(FromUtf8(name), Qt::FindDirectChildrenOnly);
}

}  // namespace

InfoWindow::InfoWindow(SecondaryWindow window) : window_(window) {
    const designs::InfoWindowParts parts = designs::InfoWindowOf(window);
    // Sets the window's font first, as BuildControl compares each control's font with it.
    SetUpWindow(*this, parts.frame);
    BuildControls(parts.controls, this);
    std::vector<QWidget*> order;
    for (std::string_view name : parts.focusOrder) {
        order.push_back(&Child(*this, name));
    }
    ChainFocus(order);
}

}  // namespace kvarcelot::ui
