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

// The scale the page's desktop is drawn at, with all its windows. The style sheet decides it
// from the size of the page's view (page_markup.h), from the first frame on and whenever the
// screen turns; the layout keeps its designed pixels and only the drawing is scaled, so text is
// laid out as designed and drawn sharp at the screen's own resolution. The page reads it here
// to place windows and to size the targets touches take.
class ScreenFit {
  public:
    explicit ScreenFit(val desktop);

    double Scale() const { return scale_; }
    // Reads the scale again; true when it changed.
    bool Update();
    DesktopView View() const;

  private:
    val desktop_;
    double scale_ = 1;
};

// Moves `window` as little as needed to lie inside `view`, along each way where it fits, and
// else to have the start of its title bar in view.
void MoveIntoView(PageWindow& window, const DesktopView& view);

// A window shown for the first time, or every window when the view changed: inside the view at
// the desktop's scale (MoveIntoView), with its corner grip fitted (FitCornerGrip).
void PlaceInView(PageWindow& window, const ScreenFit& fit);

// The scale the desktop is drawn at, as the page lays it out: for lists and targets that are
// measured on the drawn page and placed in the desktop's pixels.
double DrawnScale(const val& desktop);

}  // namespace kvarcelot::web
