#pragma once

#include "dom.h"

namespace kvarcelot::web {

class PageWindow;

// The part of the page's desktop that is in the page's view, in the desktop's own pixels.
struct DesktopView {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

// The page's desktop, with all its windows, is drawn at one scale: 1 where the windows fit the
// page's view, else just small enough that the main window and either catalogue window fit it
// both ways. The layout keeps its designed pixels; only the drawing is scaled, so text is laid
// out as designed and drawn sharp at the screen's own resolution. Where the scale falls below
// kTurnHintScale (a phone held upright), a line above the desktop asks to turn the device; the
// game goes on at that scale.
class ScreenFit {
  public:
    static constexpr double kTurnHintScale = 0.75;

    // Drawn at 1 until the first Update.
    explicit ScreenFit(val desktop);

    double Scale() const { return scale_; }
    // Measures the page's view again and scales the desktop to it; true when the scale changed.
    bool Update();
    DesktopView View() const;

  private:
    double ScaleFor(double width, double height) const;

    val desktop_;
    val hint_ = val::null();
    double scale_ = 1;
    double widest_ = 0;   // the widest of the windows that must fit, frame included
    double tallest_ = 0;  // and the tallest
};

// Moves `window` as little as needed to lie inside `view`, along each way where it fits, and
// else to have the start of its title bar in view.
void MoveIntoView(PageWindow& window, const DesktopView& view);

// The scale the desktop is drawn at, as the page lays it out: for lists and targets that are
// measured on the drawn page and placed in the desktop's pixels.
double DrawnScale(const val& desktop);

}  // namespace kvarcelot::web
