#include "touch_targets.h"

#include <algorithm>
#include <string>

#include "page_looks.h"
#include "page_window.h"

namespace kvarcelot::web {

void FitCornerGrip(PageWindow& window, double scale) {
    // Only a coarse pointer is given the grip (page.css). The query's list answers for the
    // pointers the page has now, whichever come and go.
    static const val coarsePointer =
        val::global("matchMedia")(std::string("(any-pointer: coarse)"));
    if (!coarsePointer["matches"].as<bool>()) {
        return;
    }
    val& element = window.Element();
    // The grip is a square in the inner corner of the frame, as large as a touch target at the
    // page's scale (page.css) unless a control stands nearer the corner.
    const double right = element["clientWidth"].as<double>();
    const double bottom = element["clientHeight"].as<double>();
    double room = kTouchTargetSize / scale;
    // Controls in the window's own pixels: the client area's place in it, and each control's in
    // the client area. One that the frame cuts off, past the corner, leaves the grip alone.
    const val client = window.Client();
    const double clientLeft = client["offsetLeft"].as<double>();
    const double clientTop = client["offsetTop"].as<double>();
    const val controls = client.call<val>(
        "querySelectorAll",
        std::string(":scope > :is(button, input, [data-kind=field]):not([hidden])"));
    const int count = controls["length"].as<int>();
    bool limited = false;
    for (int i = 0; i < count; ++i) {
        const val control = controls[i];
        const double left = clientLeft + control["offsetLeft"].as<double>();
        const double top = clientTop + control["offsetTop"].as<double>();
        if (left >= right || top >= bottom) {
            continue;
        }
        const double controlRight = left + control["offsetWidth"].as<double>();
        const double controlBottom = top + control["offsetHeight"].as<double>();
        const double free = std::max(right - controlRight, bottom - controlBottom);
        if (free < room) {
            room = free;
            limited = true;
        }
    }
    // Written only where a control limits it, so that a window whose grip is a whole target
    // keeps its markup as it was drawn: the main window's as the site's first frame has it.
    if (limited) {
        SetPixels(element, "--grip-room", static_cast<int>(std::max(room, 0.0)));
    } else {
        SetStyle(element, "--grip-room", "");
    }
}

}  // namespace kvarcelot::web
