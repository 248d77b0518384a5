#pragma once

#include "dom.h"

namespace kvarcelot::web {

class PageWindow;
struct DesktopView;

// A window moved by its title bar or resized from its corner by one pointer (a mouse, a pen or
// a finger), followed in the desktop's pixels however the desktop is scaled. A moved window
// keeps enough of its title bar in view to be taken again, a resized one its corner.
class WindowGesture {
  public:
    void StartMove(PageWindow& window, const val& event);
    void StartResize(PageWindow& window, const val& event);
    // The pointer moved: the window follows it. `scale` is the desktop's.
    void Follow(const val& event, const DesktopView& view, double scale);
    void End() { *this = {}; }

    bool IsActive() const { return window_ != nullptr; }
    PageWindow* Window() const { return window_; }
    bool Holds(const PageWindow& window) const { return window_ == &window; }
    bool Resizes() const { return kind_ == Kind::Resize; }

  private:
    enum class Kind { Move, Resize };

    void Start(Kind kind, PageWindow& window, const val& event, const val& capturer);

    PageWindow* window_ = nullptr;
    Kind kind_ = Kind::Move;
    double startX_ = 0;  // the pointer, in the view's pixels
    double startY_ = 0;
    double startLeft_ = 0;  // the window's place or size, in the desktop's pixels
    double startTop_ = 0;
};

// Whether a press lies in the corner where the browser's own handle resizes a window (a pointer
// that is not coarse, page.css), although the browser gave it to what the window holds there, as
// one engine does with the client area: the page then resizes the window itself. `scale` is the
// desktop's.
bool PressedInResizeCorner(PageWindow& window, const val& event, double scale);

}  // namespace kvarcelot::web
