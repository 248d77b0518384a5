#include "page_window.h"

#include "control_builder.h"
#include "page_looks.h"
#include "page_texts.h"

namespace kvarcelot::web {

PageWindow::PageWindow(std::string_view name, const WindowFrame& design, std::string_view iconFile,
                       bool dialog, val& desktop)
    : name_(name),
      element_(CreateElement("section")),
      caption_(CreateElement("span")),
      client_(CreateElement("div")) {
    SetAttribute(element_, "data-window", name);
    SetAttribute(element_, "role", dialog ? "dialog" : "region");
    SetAttribute(element_, "tabindex", "-1");
    SetFlagAttribute(element_, "hidden", true);
    // The client area stands at its designed place; the frame and title bar lie around it.
    const PixelRect client = designs::InPixels(design.client);
    Place(element_,
          {client.left - kFrameWidth, client.top - kFrameWidth - kTitleBarHeight,
           client.width + 2 * kFrameWidth, client.height + kTitleBarHeight + 2 * kFrameWidth});

    val titleBar = CreateElement("div");
    SetAttribute(titleBar, "data-titlebar", "");
    val icon = CreateElement("img");
    SetAttribute(icon, "data-icon", "");
    SetAttribute(icon, "alt", "");
    SetAttribute(icon, "draggable", "false");
    // The icon keeps its place in the title bar even when its file cannot be had.
    SetAttribute(icon, "width", std::to_string(kTitleIconSize));
    SetAttribute(icon, "height", std::to_string(kTitleIconSize));
    SetAttribute(icon, "src", iconFile);
    Append(titleBar, icon);
    SetAttribute(caption_, "data-caption", "");
    Append(titleBar, caption_);
    val close = CreateElement("button");
    SetAttribute(close, "type", "button");
    SetAttribute(close, "data-close", "");
    SetAttribute(close, "tabindex", "-1");
    SetAttribute(close, "aria-label", kCloseBoxName);
    SetAttribute(close, "title", kCloseBoxName);
    Append(titleBar, close);
    Append(element_, titleBar);

    SetAttribute(client_, "data-client", "");
    // The designed size at least; an enlarged window shows more of the client's background, a
    // smaller one cuts the client off.
    SetStyle(client_, "width", "max(" + Pixels(client.width) + ", 100%)");
    SetStyle(client_, "height",
             "max(" + Pixels(client.height) + ", calc(100% - " + Pixels(kTitleBarHeight) + "))");
    SetStyle(client_, "background-color", ColourOf(design.background, StandardRole::WindowFace));
    SetStyle(client_, "font", FontCss(kWindowFont));
    Append(element_, client_);

    SetCaption(design.caption);
    Append(desktop, element_);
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
    return !control["hidden"].isTrue() && !control["disabled"].isTrue();
}

void PageWindow::Focus() {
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
    int at = -1;
    for (int i = 0; i < count; ++i) {
        if (focusOrder_[static_cast<std::size_t>(i)].strictlyEquals(from)) {
            at = i;
            break;
        }
    }
    const int step = backwards ? count - 1 : 1;
    // From outside the order (the window itself), Tab starts at the first control and
    // Shift+Tab at the last.
    int next = at < 0 ? (backwards ? count - 1 : 0) : (at + step) % count;
    for (int tried = 0; tried < count; ++tried, next = (next + step) % count) {
        const val& control = focusOrder_[static_cast<std::size_t>(next)];
        if (CanFocus(control)) {
            control.call<void>("focus");
            return;
        }
    }
}

}  // namespace kvarcelot::web
