/*
 * Turns two kinds of application events into window actions. Each activation of a game window
 * moves that window to the front of a shared order, and the key presses for F6 and Shift+F6 later
 * walk that order to pick the window to raise. Escape takes another path: it looks up which
 * secondary window holds the focus and hands a close input to the program, so no widget is closed
 * directly here.
 */
#include "window_keys.h"

#include <QKeyEvent>
#include <algorithm>
#include <optional>

#include "presentation/window_keys.h"
#include "secondary_window.h"
#include "window_layer.h"

namespace kvarcelot::ui {

namespace {

// The window keys by Qt's names for them.
struct QtWindowKey {
    int qtKey;
    presentation::WindowKey key;
};
constexpr QtWindowKey kQtWindowKeys[] = {
    {Qt::Key_Escape, presentation::WindowKey::Escape},
    {Qt::Key_F6, presentation::WindowKey::F6},
};

std::optional<presentation::WindowAction> WindowActionOf(const QKeyEvent& event) {
    const auto* known = std::ranges::find(kQtWindowKeys, event.key(), &QtWindowKey::qtKey);
    if (known == std::end(kQtWindowKeys)) {
        return std::nullopt;
    }
    // A key of the keypad counts as the same key. Qt reports Shift+F6 as F6 with Shift.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    // Shift is passed apart from the other modifiers, which are folded into one flag. Shift+F6
    // gives true and false, Ctrl+F6 gives false and true.
    return presentation::WindowActionOf(
        known->key, presentation::HeldWith(modifiers.testFlag(Qt::ShiftModifier),
                                           (modifiers & ~Qt::ShiftModifier) != Qt::NoModifier));
}

}  // namespace

// The main window and the layer are held by reference, so both must outlive this filter.
WindowKeys::WindowKeys(QWidget& mainWindow, const WindowLayer& layer, InputEntry apply)
    : mainWindow_(mainWindow), layer_(layer), apply_(std::move(apply)) {}

// An absent slot yields nullptr from the layer, so a null window would count as a match; callers
// pass a real window.
bool WindowKeys::IsGameWindow(const QWidget* window) const {
    if (window == &mainWindow_) {
        return true;
    }
    return std::ranges::any_of(kSecondaryWindows, [this, window](SecondaryWindow secondary) {
        return layer_.WindowOf(secondary) == window;
    });
}

bool WindowKeys::eventFilter(QObject* watched, QEvent* event) {
    // The filter also sees events of objects that are not widgets, and the cast below is valid
    // only for widgets.
    if (!watched->isWidgetType()) {
        return false;
    }
    auto* widget = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::WindowActivate && widget->isWindow() && IsGameWindow(widget)) {
        order_.Remove(nullptr);  // the windows that are gone
        order_.Activate(widget);
        return false;
    }
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    QWidget* window = widget->window();
    if (!IsGameWindow(window)) {
        return false;  // a list's popup, for one, handles its own keys
    }
    const std::optional<presentation::WindowAction> action = WindowActionOf(*key);
    if (!action) {
        return false;
    }
    switch (*action) {
        case presentation::WindowAction::CloseSecondaryWindow:
            return CloseSecondary(window);
        case presentation::WindowAction::NextWindow:
        case presentation::WindowAction::PreviousWindow:
            Cycle(*action == presentation::WindowAction::PreviousWindow);
            // The key is consumed even when the cycle finds no window to go to.
            return true;
    }
    return false;
}

bool WindowKeys::CloseSecondary(const QWidget* window) {
    for (SecondaryWindow secondary : kSecondaryWindows) {
        // The loop ends right after the input is applied, because applying it may hide the window
        // and drop it from the layer.
        if (layer_.WindowOf(secondary) == window) {
            apply_(CloseInput(secondary));
            return true;
        }
    }
    return false;
}

void WindowKeys::Cycle(bool backwards) {
    const auto shown = [](const QPointer<QWidget>& window) {
        return !window.isNull() && window->isVisible();
    };
    // A window shown but never active yet stands at the back.
    std::vector<QPointer<QWidget>> all{&mainWindow_};
    // Absent windows enter the list as null pointers, which the shown test filters out.
    for (SecondaryWindow secondary : kSecondaryWindows) {
        all.emplace_back(layer_.WindowOf(secondary));
    }
    for (const QPointer<QWidget>& window : all) {
        if (shown(window)) {
            order_.Join(window);
        }
    }
    const std::optional<QPointer<QWidget>> next = order_.Cycle(backwards, shown);
    if (!next) {
        return;
    }
    // Going forward from A, B, C brings B to the front and leaves A at the back, so A is lowered.
    // Going backwards only raises one window, and the others keep their order.
    if (!backwards) {
        // The window that was in front goes behind the others on screen too.
        order_.FrontToBack().back()->lower();
    }
    (*next)->raise();
    (*next)->activateWindow();
}

}  // namespace kvarcelot::ui
