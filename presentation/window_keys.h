#pragma once

#include <algorithm>
#include <iterator>
#include <optional>

namespace kvarcelot::presentation {

// The keys that act on the game's windows rather than on a control, and what each does, for
// every front end alike: each maps its own key events to a WindowKey and what is held with it
// (HeldWith), and carries the action out with its own calls. A list open in a window takes its
// keys before these, in each front end's own way.
enum class WindowKey { Escape, F6 };

// What is held with a key, as far as the window keys tell it apart.
enum class Held { Nothing, Shift, Other };

// `shift`: Shift is held; `other`: any other modifier is (Ctrl, Alt, the system key), with or
// without Shift.
constexpr Held HeldWith(bool shift, bool other) {
    if (other) {
        return Held::Other;
    }
    return shift ? Held::Shift : Held::Nothing;
}

enum class WindowAction {
    // The secondary window the key was pressed in closes, as its close box closes it; in the main
    // window the key does nothing, and goes on to the control that has the focus.
    CloseSecondaryWindow,
    // The window in front goes to the back and the one behind it comes forward
    // (WindowOrder::Cycle), with its focus where it was.
    NextWindow,
    // The window at the back comes forward, with its focus where it was.
    PreviousWindow,
};

struct WindowKeyBinding {
    WindowKey key;
    Held held;
    WindowAction action;
};

// Tab stays inside a window; F6 goes from window to window.
inline constexpr WindowKeyBinding kWindowKeys[] = {
    {WindowKey::Escape, Held::Nothing, WindowAction::CloseSecondaryWindow},
    {WindowKey::F6, Held::Nothing, WindowAction::NextWindow},
    {WindowKey::F6, Held::Shift, WindowAction::PreviousWindow},
};

// What `key` with `held` does to the game's windows; none where the table names nothing, and
// the key is left to the control that has the focus.
constexpr std::optional<WindowAction> WindowActionOf(WindowKey key, Held held) {
    const auto* binding = std::find_if(
        std::begin(kWindowKeys), std::end(kWindowKeys),
        [key, held](const WindowKeyBinding& each) { return each.key == key && each.held == held; });
    if (binding == std::end(kWindowKeys)) {
        return std::nullopt;
    }
    return binding->action;
}

}  // namespace kvarcelot::presentation
