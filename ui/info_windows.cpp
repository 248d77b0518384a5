#include "info_windows.h"

#include <span>
#include <string_view>
#include <vector>

#include "designs/info_windows.h"
#include "form_builder.h"

namespace kvarcelot::ui {

namespace {

QWidget& Child(QWidget& window, std::string_view name) {
    return *window.findChild<QWidget*>(FromUtf8(name), Qt::FindDirectChildrenOnly);
}

void BuildInfoWindow(QWidget& window, SecondaryWindow which) {
    const designs::InfoWindowParts parts = designs::InfoWindowOf(which);
    SetUpWindow(window, parts.frame);
    BuildControls(parts.controls, &window);
    std::vector<QWidget*> order;
    for (std::string_view name : parts.focusOrder) {
        order.push_back(&Child(window, name));
    }
    ChainFocus(order);
}

}  // namespace

HelpWindow::HelpWindow() {
    BuildInfoWindow(*this, SecondaryWindow::Form4);
}

AboutWindow::AboutWindow() {
    BuildInfoWindow(*this, SecondaryWindow::Form5);
}

}  // namespace kvarcelot::ui
