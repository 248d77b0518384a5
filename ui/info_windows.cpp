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

void SetFocusOrder(QWidget& window, std::span<const std::string_view> names) {
    std::vector<QWidget*> order;
    for (std::string_view name : names) {
        order.push_back(&Child(window, name));
    }
    ChainFocus(order);
}

}  // namespace

HelpWindow::HelpWindow() {
    SetUpWindow(*this, designs::HelpFrame());
    BuildControls(designs::HelpControls(), this);
    SetFocusOrder(*this, designs::HelpFocusOrder());
}

AboutWindow::AboutWindow() {
    SetUpWindow(*this, designs::AboutFrame());
    BuildControls(designs::AboutControls(), this);
    SetFocusOrder(*this, designs::AboutFocusOrder());
}

}  // namespace kvarcelot::ui
