#include "window_gesture.h"

#include <algorithm>

#include "page_looks.h"
#include "page_window.h"
#include "screen_fit.h"

namespace kvarcelot::web {

namespace {

// `value` brought between `low` and `high`; `low` where they cross (a view narrower than what a
// drag keeps in it).
double Within(double value, double low, double high) {
    return std::max(low, std::min(value, high));
}

// The side of the square in a window's inner corner that the browser's resize handle takes, in
// the desktop's pixels: a scroll bar's width.
constexpr double kResizeCorner = 15;

}  // namespace

bool PressedInResizeCorner(PageWindow& window, const val& event, double scale) {
    val& element = window.Element();
    const val target = event["target"];
    if (target.strictlyEquals(element) ||
        val::global("getComputedStyle")(element)["resize"].as<std::string>() == "none") {
        return false;
    }
    const val box = element.call<val>("getBoundingClientRect");
    const double right =
        box["left"].as<double>() +
        (element["clientLeft"].as<double>() + element["clientWidth"].as<double>()) * scale;
    const double bottom =
        box["top"].as<double>() +
        (element["clientTop"].as<double>() + element["clientHeight"].as<double>()) * scale;
    const double x = event["clientX"].as<double>();
    const double y = event["clientY"].as<double>();
    const double side = kResizeCorner * scale;
    return x >= right - side && x < right && y >= bottom - side && y < bottom;
}

void WindowGesture::Start(Kind kind, PageWindow& window, const val& event, const val& capturer) {
    val& element = window.Element();
    window_ = &window;
    kind_ = kind;
    startX_ = event["clientX"].as<double>();
    startY_ = event["clientY"].as<double>();
    startLeft_ = element[kind == Kind::Move ? "offsetLeft" : "offsetWidth"].as<double>();
    startTop_ = element[kind == Kind::Move ? "offsetTop" : "offsetHeight"].as<double>();
    capturer.call<void>("setPointerCapture", event["pointerId"]);
}

void WindowGesture::StartMove(PageWindow& window, const val& event) {
    Start(Kind::Move, window, event, Closest(event["target"], "[data-titlebar]"));
}

void WindowGesture::StartResize(PageWindow& window, const val& event) {
    Start(Kind::Resize, window, event, event["target"]);
}

void WindowGesture::Follow(const val& event, const DesktopView& view, double scale) {
    if (window_ == nullptr) {
        return;
    }
    val& element = window_->Element();
    // From where the pointer is in the view: a page that scrolls as a window shrinks under it
    // does not move the pointer.
    const double dx = (event["clientX"].as<double>() - startX_) / scale;
    const double dy = (event["clientY"].as<double>() - startY_) / scale;
    if (kind_ == Kind::Resize) {
        // The style sheet keeps the least size; the corner stays in view.
        const double left = element["offsetLeft"].as<double>();
        const double top = element["offsetTop"].as<double>();
        SetPixels(element, "width", static_cast<int>(std::min(startLeft_ + dx, view.right - left)));
        SetPixels(element, "height", static_cast<int>(std::min(startTop_ + dy, view.bottom - top)));
        return;
    }
    // Enough of the title bar stays in view to be taken again: its whole height, and at least
    // kTitleBarKept of its width.
    const double width = element["offsetWidth"].as<double>();
    const double left =
        Within(startLeft_ + dx, view.left + kTitleBarKept - width, view.right - kTitleBarKept);
    const double top =
        Within(startTop_ + dy, view.top, view.bottom - kFrameWidth - kTitleBarHeight);
    SetPixels(element, "left", static_cast<int>(left));
    SetPixels(element, "top", static_cast<int>(top));
}

}  // namespace kvarcelot::web
