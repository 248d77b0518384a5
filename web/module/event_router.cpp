#include "event_router.h"

#include <algorithm>
#include <optional>
#include <string>

#include "drop_down_list.h"
#include "page.h"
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
            event["shiftKey"].isTrue()};
}

void Prevent(const val& event) {
    event.call<void>("preventDefault");
}

}  // namespace

EventRouter::EventRouter(Page& page, WindowStack& stack, DropDownList& list, WindowGesture& gesture,
                         ScreenFit& fit)
    : page_(page), stack_(stack), list_(list), gesture_(gesture), fit_(fit) {}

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

void EventRouter::Route(const val& event) {
    const std::string type = event["type"].as<std::string>();
    for (const Handler& handler : kHandlers) {
        if (handler.type == type) {
            (this->*handler.answer)(event);
            return;
        }
    }
}

void EventRouter::OnPointerDown(const val& event) {
    const val target = event["target"];
    const bool mainButton = event["button"].as<int>() == 0;
    if (list_.IsOpen() && PressWithListOpen(event, target, mainButton)) {
        return;
    }
    PageWindow* window = page_.WindowAt(target);
    if (window == nullptr) {
        return;
    }
    stack_.Activate(*window);
    KeepFocusOnPress(*window, event, target);
    if (mainButton) {
        StartPressIn(*window, event, target);
    }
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

void EventRouter::OnPointerMove(const val& event) {
    if (gesture_.IsActive()) {
        gesture_.Follow(event, fit_.View(), fit_.Scale());
    }
}

void EventRouter::OnPointerUp(const val&) {
    if (!gesture_.IsActive()) {
        return;
    }
    // What the grip must leave free has changed with the corner's place.
    if (gesture_.Resizes()) {
        FitCornerGrip(*gesture_.Window(), fit_.Scale());
    }
    gesture_.End();
}

void EventRouter::OnClick(const val& event) {
    const val target = event["target"];
    if (!IsNull(Closest(target, "[data-restart]"))) {
        page_.StartGame();
        return;
    }
    PageWindow* window = page_.WindowAt(target);
    if (window == nullptr) {
        return;
    }
    if (!IsNull(Closest(target, "[data-close]"))) {
        page_.Close(*window);
        return;
    }
    // The window may be gone once the input is applied.
    if (const std::optional<Input> input = window->InputOf(target)) {
        page_.Apply(*input);
    }
}

void EventRouter::OnKeyDown(const val& event) {
    const KeyPress press = KeyPressOf(event);
    if (list_.IsOpen() && KeyWithListOpen(press, event)) {
        return;
    }
    if (press.key == "F6" && !press.alt && !press.ctrl) {
        // Tab stays inside a window; F6 goes from window to window.
        Prevent(event);
        stack_.Cycle(press.shift);
        return;
    }
    KeyInWindow(press, event);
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

void EventRouter::KeyInWindow(const KeyPress& press, const val& event) {
    const val focused = Document()["activeElement"];
    PageWindow* window = page_.WindowAt(focused);
    if (window == nullptr) {
        window = stack_.Front();
    }
    if (window == nullptr) {
        return;
    }
    if (press.key == "Tab" && !press.ctrl && !press.alt) {
        Prevent(event);
        window->MoveFocus(focused, press.shift);
        return;
    }
    val field = Closest(focused, "[data-kind=field]");
    if (!IsNull(field) && press.TogglesList()) {
        Prevent(event);
        OpenList(*window, field);
        return;
    }
    if (press.key == "Escape" && window->Index() != kMainWindowIndex) {
        Prevent(event);
        page_.Close(*window);
    }
}

void EventRouter::OnFocusIn(const val& event) {
    const val target = event["target"];
    PageWindow* window = page_.WindowAt(target);
    if (window == nullptr) {
        return;
    }
    stack_.Activate(*window);
    if (target.strictlyEquals(window->Element())) {
        // The frame keeps the focus only while no control of the window can take it.
        window->Focus();
        return;
    }
    if (!IsNull(Closest(target, "[data-client]"))) {
        window->RememberFocus(target);
    }
}

void EventRouter::OnLoadError(const val& event) {
    Page::ReportLoadError(event);
}

void EventRouter::OnScreenChange(const val&) {
    if (!fit_.Update() && stack_.BackToFront().empty()) {
        return;
    }
    // A list stays where its field was.
    list_.Close();
    for (PageWindow* window : stack_.BackToFront()) {
        page_.Place(*window);
    }
}

}  // namespace kvarcelot::web
