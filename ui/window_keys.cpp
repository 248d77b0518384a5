#include "window_keys.h"

#include <QKeyEvent>
#include <algorithm>

#include "designs/secondary_windows.h"
#include "window_layer.h"

namespace kvarcelot::ui {

WindowKeys::WindowKeys(QWidget& mainWindow, const WindowLayer& layer, InputEntry apply)
    : mainWindow_(mainWindow), layer_(layer), apply_(std::move(apply)) {}

bool WindowKeys::IsGameWindow(const QWidget* window) const {
    if (window == &mainWindow_) {
        return true;
    }
    return std::ranges::any_of(designs::kSecondaryWindowDesigns,
                               [this, window](const designs::SecondaryWindowDesign& design) {
                                   return layer_.WindowOf(design.window) == window;
                               });
}

bool WindowKeys::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType()) {
        return false;
    }
    auto* widget = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::WindowActivate && widget->isWindow() && IsGameWindow(widget)) {
        std::erase_if(frontToBack_, [widget](const QPointer<QWidget>& each) {
            return each.isNull() || each == widget;
        });
        frontToBack_.insert(frontToBack_.begin(), widget);
        return false;
    }
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    QWidget* window = widget->window();
    if (!IsGameWindow(window)) {
        return false;  // a list's popup, for one, handles its own keys
    }
    if (key->key() == Qt::Key_Escape && modifiers == Qt::NoModifier) {
        for (const designs::SecondaryWindowDesign& design : designs::kSecondaryWindowDesigns) {
            if (layer_.WindowOf(design.window) == window) {
                apply_(CloseInput(design.window));
                return true;
            }
        }
        return false;
    }
    // Qt reports Shift+F6 as F6 with Shift, or on some keyboards as its own key.
    if (key->key() == Qt::Key_F6 &&
        (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier)) {
        Cycle(modifiers == Qt::ShiftModifier);
        return true;
    }
    return false;
}

void WindowKeys::Cycle(bool backwards) {
    std::vector<QWidget*> shown;
    for (const QPointer<QWidget>& window : frontToBack_) {
        if (!window.isNull() && window->isVisible()) {
            shown.push_back(window);
        }
    }
    // A window shown but never active yet stands at the back.
    std::vector<QWidget*> all{&mainWindow_};
    for (const designs::SecondaryWindowDesign& design : designs::kSecondaryWindowDesigns) {
        all.push_back(layer_.WindowOf(design.window));
    }
    for (QWidget* window : all) {
        if (window != nullptr && window->isVisible() &&
            std::ranges::find(shown, window) == shown.end()) {
            shown.push_back(window);
        }
    }
    if (shown.size() < 2) {
        return;
    }
    QWidget* next = backwards ? shown.back() : shown[1];
    if (!backwards) {
        // The window in front goes to the back of the order at once, so that the next F6 goes
        // on to the window after it and not back to it.
        QWidget* front = shown.front();
        std::erase_if(frontToBack_, [front](const QPointer<QWidget>& each) {
            return each.isNull() || each == front;
        });
        frontToBack_.push_back(front);
        front->lower();
    }
    next->raise();
    next->activateWindow();
}

}  // namespace kvarcelot::ui
