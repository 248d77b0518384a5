#include "page_window.h"

#include <string>

#include "control_builder.h"
#include "design_source.h"
#include "page_looks.h"
#include "page_texts.h"

namespace kvarcelot::web {

PixelRect WindowRectOf(const WindowFrame& design) {
    const PixelRect client = designs::InPixels(design.client);
    return {client.left - kFrameWidth, client.top - kFrameWidth - kTitleBarHeight,
            client.width + 2 * kFrameWidth, client.height + kTitleBarHeight + 2 * kFrameWidth};
}

PageWindow::PageWindow(std::string_view name, const WindowFrame& design, std::string_view iconFile,
                       bool dialog, const val& desktop)
    : name_(name) {
    // The window is written as one piece of markup: the frame, the title bar with the icon
    // (which keeps its place even when its file cannot be had), the caption and the close box,
    // the client area, and the grip in its corner that a finger resizes it by. The close box's
    // and the grip's touch targets are drawn as nothing (touch_targets.h).
    const std::string closeName = Escaped(kCloseBoxName);
    const std::string iconSet = IconSourceSet(iconFile);
    const std::string sourceSet = iconSet.empty() ? "" : " srcset=\"" + Escaped(iconSet) + "\"";
    const std::string html =
        "<section hidden tabindex=\"-1\" data-window=\"" + Escaped(name) + "\" role=\"" +
        (dialog ? "dialog" : "region") + "\"><div data-titlebar><img data-icon alt=\"\"" +
        " draggable=\"false\" width=\"" + std::to_string(kTitleIconSize) + "\" height=\"" +
        std::to_string(kTitleIconSize) + "\" src=\"" + Escaped(iconFile) + "\"" + sourceSet +
        "><span data-caption></span><button type=\"button\" data-close tabindex=\"-1\"" +
        " aria-label=\"" + closeName + "\" title=\"" + closeName +
        "\"><span data-touch-target></span></button></div><div data-client></div>" +
        "<div data-grip aria-hidden=\"true\"></div></section>";
    desktop.call<void>("insertAdjacentHTML", std::string("beforeend"), html);
    element_ = desktop["lastElementChild"];
    caption_ = element_.call<val>("querySelector", std::string("[data-caption]"));
    client_ = element_.call<val>("querySelector", std::string("[data-client]"));

    // The client area stands at its designed place; the frame and title bar lie around it.
    const PixelRect client = designs::InPixels(design.client);
    Place(element_, WindowRectOf(design));
    // The designed size at least; an enlarged window shows more of the client's background, a
    // smaller one cuts the client off.
    SetProperty(client_["style"], "cssText",
                val("width:max(" + Pixels(client.width) + ", 100%);height:max(" +
                    Pixels(client.height) + ", calc(100% - " + Pixels(kTitleBarHeight) +
                    "));background-color:" + ColourOf(design.background, StandardRole::WindowFace) +
                    ";font:" + FontCss(kWindowFont) + ";"));
    SetCaption(design.caption);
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

bool PageWindow::IsShown() const {
    return !element_["hidden"].isTrue();
}

void PageWindow::Raise(int stackLevel) {
    SetStyle(element_, "z-index", std::to_string(stackLevel));
}

void PageWindow::SetActive(bool active) {
    SetFlagAttribute(element_, "data-active", active);
}

bool PageWindow::CanFocus(const val& control) const {
    // An element without a disabled property gives undefined, which isTrue does not count as true,
    // so it can still take the focus.
    return !control["hidden"].isTrue() && !control["disabled"].isTrue();
}

void PageWindow::Focus() {
    // The remembered control may have been hidden or disabled since it had the focus, so it is
    // tested again.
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
    // Stepping back is adding count - 1, which keeps the remainder from going negative: with 5
    // controls, from 0 the next is (0 + 4) % 5 = 4, then 3.
    const int step = backwards ? count - 1 : 1;
    // From outside the order (the window itself), Tab starts at the first control and
    // Shift+Tab at the last.
    FocusFirstFrom(at < 0 ? (backwards ? count - 1 : 0) : (at + step) % count, step);
}

bool PageWindow::TakesFocus(const val& node) const {
    const val control = Closest(node, "[data-client] > *");
    return !IsNull(control) && IndexInOrder(control) >= 0 && CanFocus(control);
}

val PageWindow::FocusedControl() const {
    const val focused = Document()["activeElement"];
    // A node contains itself, so the frame is returned when it holds the focus.
    return !IsNull(focused) && Contains(focused) ? focused : val::null();
}

void PageWindow::PassFocusOn(const val& control) {
    if (IsNull(control) || CanFocus(control)) {
        return;
    }
    const int count = static_cast<int>(focusOrder_.size());
    const int at = IndexInOrder(control);
    // A control outside the order gives -1, so the search starts at index 0. The test for an empty
    // order comes first, as the remainder by zero is undefined.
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
