/*
 * Handles one window element of the page: its caption, stacking level, active look and keyboard
 * focus. The element carries the window's number, from which WindowIndexAt tells the window a node
 * lies in. Moving the focus rests on focusOrder_, walked as a ring by FocusFirstFrom, which passes
 * over hidden and disabled controls.
 */
#include "page_window.h"

#include <string>
#include <utility>

namespace kvarcelot::web {

namespace {
// The page's own property of a window's element that holds the window's number.
constexpr std::string_view kWindowIndex = "kvarcelotWindow";
}  // namespace

PageWindow::PageWindow(int index, std::string_view name, const WindowFrame& design,
                       std::string_view iconFile, const val& desktop)
    : PageWindow(index,
                 AppendWindow(desktop, WindowMarkup({.name = name,
                                                     .caption = design.caption,
                                                     .iconFile = iconFile,
                                                     .dialog = index != kMainWindowIndex}))) {}

// The element may already stand in the page; either way this object owns it from here, and the
// destructor removes it.
PageWindow::PageWindow(int index, val element)
    : index_(index),
      element_(std::move(element)),
      caption_(element_.call<val>("querySelector", std::string("[data-caption]"))),
      client_(element_.call<val>("querySelector", std::string("[data-client]"))) {
    SetNumberProperty(element_, kWindowIndex, index);
}

val PageWindow::AppendWindow(const val& desktop, const std::string& markup) {
    // One piece of markup, the window's place and looks from the style sheet: a few calls into
    // the page for the whole frame.
    desktop.call<void>("insertAdjacentHTML", std::string("beforeend"), markup);
    // insertAdjacentHTML returns nothing, but "beforeend" has just made the new window the last
    // child.
    return desktop["lastElementChild"];
}

int WindowIndexAt(const val& node) {
    const val element = Closest(node, "[data-window]");
    return IsNull(element) ? -1 : NumberProperty(element, kWindowIndex);
}

PageWindow::~PageWindow() {
    Remove(element_);
}

bool PageWindow::Contains(const val& node) const {
    return element_.call<bool>("contains", node);
}

void PageWindow::SetCaption(std::string_view caption) {
    SetText(caption_, caption);
    SetAttribute(element_, "aria-label", caption);
}

void PageWindow::Show() {
    SetFlagAttribute(element_, "hidden", false);
}

void PageWindow::Raise(int stackLevel) {
    SetStyle(element_, "z-index", std::to_string(stackLevel));
}

void PageWindow::SetActive(bool active) {
    SetFlagAttribute(element_, "data-active", active);
}

bool PageWindow::CanFocus(const val& control) const {
    return !control["hidden"].isTrue() && !control["disabled"].isTrue();
}

void PageWindow::Focus() {
    // The remembered control may have been hidden, disabled or taken out of the window since it
    // had the focus.
    if (!IsNull(lastFocus_) && Contains(lastFocus_) && CanFocus(lastFocus_)) {
        lastFocus_.call<void>("focus");
        return;
    }
    for (const val& control : focusOrder_) {
        if (CanFocus(control)) {
            control.call<void>("focus");
            return;
        }
    }
    element_.call<void>("focus");
}

void PageWindow::MoveFocus(const val& from, bool backwards) {
    const int count = static_cast<int>(focusOrder_.size());
    if (count == 0) {
        return;
    }
    const int at = IndexInOrder(from);
    // A step of count - 1 goes one place back without a negative remainder: with 5 controls, from
    // place 0, (0 + 4) % 5 is 4, the last.
    const int step = backwards ? count - 1 : 1;
    // From outside the order (the window itself), Tab starts at the first control and
    // Shift+Tab at the last.
    FocusFirstFrom(at < 0 ? (backwards ? count - 1 : 0) : (at + step) % count, step);
}

bool PageWindow::TakesFocus(const val& node) const {
    // The node may lie deep inside a control, while the order holds direct children of the client
    // area.
    const val control = Closest(node, "[data-client] > *");
    return !IsNull(control) && IndexInOrder(control) >= 0 && CanFocus(control);
}

val PageWindow::FocusedControl() const {
    const val focused = Document()["activeElement"];
    return !IsNull(focused) && Contains(focused) ? focused : val::null();
}

void PageWindow::PassFocusOn(const val& control) {
    if (IsNull(control) || CanFocus(control)) {
        return;
    }
    const int count = static_cast<int>(focusOrder_.size());
    const int at = IndexInOrder(control);
    // A control outside the order has at = -1, so the search starts at place 0. The test for an
    // empty order comes first, as the remainder by zero is undefined.
    if (count == 0 || !FocusFirstFrom((at + 1) % count, 1)) {
        element_.call<void>("focus");
    }
}

int PageWindow::IndexInOrder(const val& control) const {
    for (std::size_t i = 0; i < focusOrder_.size(); ++i) {
        if (focusOrder_[i].strictlyEquals(control)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool PageWindow::FocusFirstFrom(int from, int step) {
    const int count = static_cast<int>(focusOrder_.size());
    // Tries each place at most once, so it ends even when no control can take the focus: with 4
    // controls, from 2 and step 3, the places are 2, 1, 0, 3.
    for (int tried = 0, next = from; tried < count; ++tried, next = (next + step) % count) {
        const val& control = focusOrder_[static_cast<std::size_t>(next)];
        if (CanFocus(control)) {
            control.call<void>("focus");
            return true;
        }
    }
    return false;
}

}  // namespace kvarcelot::web
