#include "screen_fit.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "designs/catalogue_windows.h"
#include "designs/main_window.h"
#include "page_texts.h"
#include "page_window.h"

namespace kvarcelot::web {

namespace {

val Root() {
    return Document()["documentElement"];
}

}  // namespace

ScreenFit::ScreenFit(val desktop) : desktop_(std::move(desktop)) {
    // What must fit: the main window and each catalogue window on its own; Help and About may
    // reach past the view, and are moved and scrolled to as on any small screen.
    const PixelRect main = WindowRectOf(designs::kMainFrame);
    widest_ = main.width;
    tallest_ = main.height;
    for (CatalogueForm form : kCatalogueForms) {
        const PixelRect window = WindowRectOf(designs::CatalogueFrameOf(form));
        widest_ = std::max(widest_, static_cast<double>(window.width));
        tallest_ = std::max(tallest_, static_cast<double>(window.height));
    }
    hint_ = CreateElement("p");
    SetAttribute(hint_, "data-turn-hint", "");
    SetFlagAttribute(hint_, "hidden", true);
    SetText(hint_, kTurnHint);
    desktop_["parentNode"].call<void>("insertBefore", hint_, desktop_);
}

double ScreenFit::ScaleFor(double width, double height) const {
    return std::min({1.0, width / widest_, height / tallest_});
}

bool ScreenFit::Update() {
    const val root = Root();
    const double width = root["clientWidth"].as<double>();
    const double height = root["clientHeight"].as<double>();
    double scale = ScaleFor(width, height);
    const bool upright = scale < kTurnHintScale;
    SetFlagAttribute(hint_, "hidden", !upright);
    if (upright) {
        // The line takes its height from the desktop's.
        scale = ScaleFor(width, height - hint_["offsetHeight"].as<double>());
    }
    if (scale == scale_) {
        return false;
    }
    scale_ = scale;
    // The targets that touches take are sized in the page's pixels, and so in the desktop's
    // pixels by the scale (page.css). The page writes the number as text, so that the module
    // carries no formatted output of its own for it.
    const val number(scale_);
    root["style"].call<void>("setProperty", std::string("--scale"), number);
    desktop_["style"].call<void>(
        "setProperty", std::string("transform"),
        scale_ < 1 ? val(std::string("scale(")).call<val>("concat", number, std::string(")"))
                   : val(std::string()));
    return true;
}

DesktopView ScreenFit::View() const {
    const val root = Root();
    const val desktop = desktop_.call<val>("getBoundingClientRect");
    const double left = desktop["left"].as<double>();
    const double top = desktop["top"].as<double>();
    // With scale 0.5, the desktop's left edge drawn at 100 and a page 900 wide, left is -200 and
    // right is 1600.
    return {-left / scale_, -top / scale_, (root["clientWidth"].as<double>() - left) / scale_,
            (root["clientHeight"].as<double>() - top) / scale_};
}

void MoveIntoView(PageWindow& window, const DesktopView& view) {
    val& element = window.Element();
    // Whole pixels inside the view, which may begin and end between two.
    const auto within = [](double at, double size, double start, double end) {
        // The outer max lets the start win when the window is too large: size 500 at 50 in a view
        // from 0 to 400 gives min(50, -100), then 0.
        return std::max(std::ceil(start), std::min(at, std::floor(end) - size));
    };
    const double left = element["offsetLeft"].as<double>();
    const double top = element["offsetTop"].as<double>();
    const double movedLeft =
        within(left, element["offsetWidth"].as<double>(), view.left, view.right);
    const double movedTop =
        within(top, element["offsetHeight"].as<double>(), view.top, view.bottom);
    if (movedLeft != left) {
        SetPixels(element, "left", static_cast<int>(movedLeft));
    }
    if (movedTop != top) {
        SetPixels(element, "top", static_cast<int>(movedTop));
    }
}

double DrawnScale(const val& desktop) {
    const double laidOut = desktop["offsetWidth"].as<double>();
    // A desktop that is not laid out has zero width, and dividing by it would give no usable
    // scale.
    if (laidOut <= 0) {
        return 1;
    }
    return desktop.call<val>("getBoundingClientRect")["width"].as<double>() / laidOut;
}

}  // namespace kvarcelot::web
