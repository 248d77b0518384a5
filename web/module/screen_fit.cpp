/*
 * Compares the desktop's laid-out size with its drawn size and uses the ratio to pull windows into
 * the visible part of the page. The ratio is cached: View divides by what Update last stored, 1
 * before the first call, so Update comes before View and PlaceInView.
 */
#include "screen_fit.h"

#include <algorithm>
#include <cmath>

#include "page_window.h"
#include "touch_targets.h"

namespace kvarcelot::web {

namespace {

val Root() {
    return Document()["documentElement"];
}

}  // namespace

ScreenFit::ScreenFit(val desktop) : desktop_(std::move(desktop)) {}

bool ScreenFit::Update() {
    const double scale = DrawnScale(desktop_);
    if (scale == scale_) {
        return false;
    }
    scale_ = scale;
    return true;
}

// The desktop's drawn corner is the origin: at scale 0.5 with its left edge at -100 and a page 400
// wide, the view runs from 200 to 1000.
DesktopView ScreenFit::View() const {
    const val root = Root();
    const val desktop = desktop_.call<val>("getBoundingClientRect");
    const double left = desktop["left"].as<double>();
    const double top = desktop["top"].as<double>();
    return {-left / scale_, -top / scale_, (root["clientWidth"].as<double>() - left) / scale_,
            (root["clientHeight"].as<double>() - top) / scale_};
}

void MoveIntoView(PageWindow& window, const DesktopView& view) {
    val& element = window.Element();
    // Whole pixels inside the view, which may begin and end between two.
    const auto within = [](double at, double size, double start, double end) {
        // The outer max lets the start win when the window is too large. For a view from 10.4 to
        // 300.7, a window 100 wide at 250 moves to 200, one 400 wide to 11.
        return std::max(std::ceil(start), std::min(at, std::floor(end) - size));
    };
    const double left = element["offsetLeft"].as<double>();
    const double top = element["offsetTop"].as<double>();
    const double movedLeft =
        within(left, element["offsetWidth"].as<double>(), view.left, view.right);
    const double movedTop =
        within(top, element["offsetHeight"].as<double>(), view.top, view.bottom);
    // An unmoved side gets no inline style, so the style sheet's place stays in force.
    if (movedLeft != left) {
        SetPixels(element, "left", static_cast<int>(movedLeft));
    }
    if (movedTop != top) {
        SetPixels(element, "top", static_cast<int>(movedTop));
    }
}

void PlaceInView(PageWindow& window, const ScreenFit& fit) {
    MoveIntoView(window, fit.View());
    FitCornerGrip(window, fit.Scale());
    window.MarkPlaced();
}

double DrawnScale(const val& desktop) {
    const double laidOut = desktop["offsetWidth"].as<double>();
    // A desktop without layout has no width to divide by.
    if (laidOut <= 0) {
        return 1;
    }
    return desktop.call<val>("getBoundingClientRect")["width"].as<double>() / laidOut;
}

}  // namespace kvarcelot::web
