#include "event_router.h"

#include <algorithm>
#include <optional>
#include <string>

#include "drop_down_list.h"
#include "page_window.h"
#include "screen_fit.h"
#include "touch_targets.h"
#include "window_gesture.h"
#include "window_stack.h"

namespace kvarcelot::web {

// Every event the page hears, in the order its listeners are put on: the document's in the
// capture phase, so that a window comes to the front before the control that was hit reacts,
// and the view's change of size.
const EventRouter::Handler EventRouter::kHandlers[] = {
    {"pointerdown", &EventRouter::OnPointerDown},
    {"pointermove", &EventRouter::OnPointerMove},
    {"pointerup", &EventRouter::OnPointerUp},
    {"pointercancel", &EventRouter::OnPointerUp},
    {"click", &EventRouter::OnClick},
    {"keydown", &EventRouter::OnKeyDown},
    {"focusin", &EventRouter::OnFocusIn},
    {"error", &EventRouter::OnLoadError},
    {"resize", &EventRouter::OnScreenChange, true},
};

// A key as the page answers it, with the modifiers held.
struct KeyPress {
    std::string key;
    bool alt = false;
    bool ctrl = false;
    bool shift = false;
    bool meta = false;

    bool IsVertical() const { return key == "ArrowDown" || key == "ArrowUp"; }
    // Alt+Down or Alt+Up, or F4: what opens and closes a field's list.
    bool TogglesList() const { return (alt && IsVertical()) || key == "F4"; }
};

namespace {

// The keys the page answers, by the place on the keyboard that a browser names when it cannot
// say which key was meant (one reports Shift+Tab as an "Unidentified" key on the Tab key).
struct KeyAtPlace {
    std::string_view code;
    std::string_view key;
};
constexpr KeyAtPlace kKeysAtPlaces[] = {
    {"Tab", "Tab"}, {"Escape", "Escape"}, {"Enter", "Enter"},         {"NumpadEnter", "Enter"},
    {"F4", "F4"},   {"F6", "F6"},         {"ArrowDown", "ArrowDown"}, {"ArrowUp", "ArrowUp"},
    {"Space", " "},
};

std::string Key(const val& event) {
    std::string key = event["key"].as<std::string>();
    if (key != "Unidentified" && !key.empty()) {
        return key;
    }
    const std::string code = event["code"].as<std::string>();
    const auto* known =
        std::find_if(std::begin(kKeysAtPlaces), std::end(kKeysAtPlaces),
                     [&code](const KeyAtPlace& place) { return place.code == code; });
    return known == std::end(kKeysAtPlaces) ? key : std::string(known->key);
}

KeyPress KeyPressOf(const val& event) {
    return {Key(event), event["altKey"].isTrue(), event["ctrlKey"].isTrue(),
            event["shiftKey"].isTrue(), event["metaKey"].isTrue()};
}

// The window keys by the browser's names for them.
struct BrowserWindowKey {
    std::string_view key;
    presentation::WindowKey windowKey;
};
constexpr BrowserWindowKey kBrowserWindowKeys[] = {
    {"Escape", presentation::WindowKey::Escape},
    {"F6", presentation::WindowKey::F6},
};

std::optional<presentation::WindowAction> WindowActionOf(const KeyPress& press) {
    const auto* known =
        std::find_if(std::begin(kBrowserWindowKeys), std::end(kBrowserWindowKeys),
                     [&press](const BrowserWindowKey& each) { return each.key == press.key; });
    if (known == std::end(kBrowserWindowKeys)) {
        return std::nullopt;
    }
    return presentation::WindowActionOf(
        known->windowKey,
        presentation::HeldWith(press.shift, press.alt || press.ctrl || press.meta));
}

// The close box of `window`: a secondary window's close is an input of the quiz; the main
// window's ends the game.
GameRequest CloseOf(const PageWindow& window) {
    if (const std::optional<SecondaryWindow> secondary = SecondaryWindowAt(window.Index())) {
        return Input(CloseInput(*secondary));
    }
    return EndGameRequest{};
}

void Prevent(const val& event) {
    event.call<void>("preventDefault");
}

}  // namespace

EventRouter::EventRouter(WindowStack& stack, DropDownList& list, WindowGesture& gesture,
                         ScreenFit& fit)
    : stack_(stack), list_(list), gesture_(gesture), fit_(fit) {}

void EventRouter::Listen() const {
    const val listener = val::module_property("onPageEvent");
    val document = Document();
    val view = val::global("window");
    for (const Handler& handler : kHandlers) {
        if (handler.onView) {
            view.call<void>("addEventListener", std::string(handler.type), listener);
        } else {
            document.call<void>("addEventListener", std::string(handler.type), listener, true);
        }
    }
}

GameRequest EventRouter::Route(const val& event) {
    const std::string type = event["type"].as<std::string>();
    for (const Handler& handler : kHandlers) {
        if (handler.type == type) {
            return (this->*handler.answer)(event);
        }
    }
    return {};
}

GameRequest EventRouter::OnPointerDown(const val& event) {
    const val target = event["target"];
    const bool mainButton = event["button"].as<int>() == 0;
    if (list_.IsOpen() && PressWithListOpen(event, target, mainButton)) {
        return {};
    }
    PageWindow* window = stack_.WindowAt(target);
    if (window == nullptr) {
        return {};
    }
    stack_.Activate(*window);
    KeepFocusOnPress(*window, event, target);
    if (mainButton) {
        StartPressIn(*window, event, target);
    }
    return {};
}

bool EventRouter::PressWithListOpen(const val& event, const val& target, bool mainButton) {
    if (list_.Contains(target)) {
        // Choosing a line only closes the list; the field keeps its text.
        Prevent(event);
        if (mainButton && !IsNull(Closest(target, "[role=option]"))) {
            list_.Close();
        }
        return true;
    }
    const val field = Closest(target, "[data-kind=field]");
    const bool sameField = !IsNull(field) && list_.IsOpenFor(field);
    list_.Close();
    if (sameField) {
        Prevent(event);
    }
    return sameField;
}

void EventRouter::KeepFocusOnPress(PageWindow& window, const val& event, const val& target) {
    // A press on what takes no focus leaves it where it was, as on the desktop; in a window that
    // did not have it, it goes to the control that had it last. A press on the frame keeps its
    // default, which resizes from the corner: the frame passes the focus on when it gets it.
    if (!window.TakesFocus(target) && !target.strictlyEquals(window.Element())) {
        Prevent(event);
        if (!window.HasFocus()) {
            window.Focus();
        }
    }
}

void EventRouter::StartPressIn(PageWindow& window, const val& event, const val& target) {
    const val titleBar = Closest(target, "[data-titlebar]");
    if (!IsNull(titleBar) && IsNull(Closest(target, "[data-close]"))) {
        gesture_.StartMove(window, event);
        return;
    }
    if (!IsNull(Closest(target, "[data-grip]")) ||
        PressedInResizeCorner(window, event, fit_.Scale())) {
        Prevent(event);
        gesture_.StartResize(window, event);
        return;
    }
    val field = Closest(target, "[data-kind=field]");
    if (!IsNull(field)) {
        Prevent(event);
        field.call<void>("focus");
        OpenList(window, field);
    }
}

void EventRouter::OpenList(PageWindow& window, const val& field) {
    list_.Open(field, window.ListLinesOf(field), stack_.AboveAll());
}

GameRequest EventRouter::OnPointerMove(const val& event) {
    if (gesture_.IsActive()) {
        gesture_.Follow(event, fit_.View(), fit_.Scale());
    }
    return {};
}

GameRequest EventRouter::OnPointerUp(const val&) {
    if (!gesture_.IsActive()) {
        return {};
    }
    // What the grip must leave free has changed with the corner's place.
    if (gesture_.Resizes()) {
        FitCornerGrip(*gesture_.Window(), fit_.Scale());
    }
    gesture_.End();
    return {};
}

GameRequest EventRouter::OnClick(const val& event) {
    const val target = event["target"];
    if (!IsNull(Closest(target, "[data-restart]"))) {
        return NewGameRequest{};
    }
    PageWindow* window = stack_.WindowAt(target);
    if (window == nullptr) {
        return {};
    }
    if (!IsNull(Closest(target, "[data-close]"))) {
        return CloseOf(*window);
    }
    if (std::optional<Input> input = window->InputOf(target)) {
        return *std::move(input);
    }
    return {};
}

GameRequest EventRouter::OnKeyDown(const val& event) {
    const KeyPress press = KeyPressOf(event);
    if (list_.IsOpen() && KeyWithListOpen(press, event)) {
        return {};
    }
    const std::optional<presentation::WindowAction> action = WindowActionOf(press);
    if (action == presentation::WindowAction::NextWindow ||
        action == presentation::WindowAction::PreviousWindow) {
        Prevent(event);
        stack_.Cycle(action == presentation::WindowAction::PreviousWindow);
        return {};
    }
    return KeyInWindow(press, action, event);
}

bool EventRouter::KeyWithListOpen(const KeyPress& press, const val& event) {
    if (press.key == "Escape" || press.key == "Enter" || press.TogglesList()) {
        Prevent(event);
        event.call<void>("stopPropagation");
        list_.Close();
        return true;
    }
    if (press.IsVertical()) {
        Prevent(event);
        list_.MoveMark(press.key == "ArrowDown" ? 1 : -1);
        return true;
    }
    list_.Close();
    return false;
}

GameRequest EventRouter::KeyInWindow(const KeyPress& press,
                                     std::optional<presentation::WindowAction> action,
                                     const val& event) {
    const val focused = Document()["activeElement"];
    PageWindow* window = stack_.WindowAt(focused);
    if (window == nullptr) {
        window = stack_.Front();
    }
    if (window == nullptr) {
        return {};
    }
    if (press.key == "Tab" && !press.ctrl && !press.alt) {
        Prevent(event);
        window->MoveFocus(focused, press.shift);
        return {};
    }
    val field = Closest(focused, "[data-kind=field]");
    if (!IsNull(field) && press.TogglesList()) {
        Prevent(event);
        OpenList(*window, field);
        return {};
    }
    if (action == presentation::WindowAction::CloseSecondaryWindow) {
        if (const std::optional<SecondaryWindow> secondary = SecondaryWindowAt(window->Index())) {
            Prevent(event);
            return Input(CloseInput(*secondary));
        }
    }
    return {};
}

GameRequest EventRouter::OnFocusIn(const val& event) {
    const val target = event["target"];
    PageWindow* window = stack_.WindowAt(target);
    if (window == nullptr) {
        return {};
    }
    stack_.Activate(*window);
    if (target.strictlyEquals(window->Element())) {
        // The frame keeps the focus only while no control of the window can take it.
        window->Focus();
        return {};
    }
    if (!IsNull(Closest(target, "[data-client]"))) {
        window->RememberFocus(target);
    }
    return {};
}

GameRequest EventRouter::OnLoadError(const val& event) {
    val target = event["target"];
    if (IsNull(target) || target["tagName"].isUndefined() ||
        target["tagName"].as<std::string>() != "IMG") {
        return {};
    }
    // The game goes on without the picture or icon; its box stays empty.
    SetStyle(target, "visibility", "hidden");
    val::global("console").call<void>("error",
                                      "kvarcelot: cannot load " + Attribute(target, "src"));
    return {};
}

GameRequest EventRouter::OnScreenChange(const val&) {
    if (!fit_.Update() && stack_.BackToFront().empty()) {
        return {};
    }
    // A list stays where its field was.
    list_.Close();
    for (PageWindow* window : stack_.BackToFront()) {
        PlaceInView(*window, fit_);
    }
    return {};
}

}  // namespace kvarcelot::web
