#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "design_types.h"
#include "dom.h"

namespace kvarcelot::web {

// Where a window with the frame `design` stands on the page's desktop, frame and title bar
// included: its client area at its designed place, and the rest around it.
PixelRect WindowRectOf(const WindowFrame& design);

// One window inside the page: a frame with a title bar (icon, caption, close box) and the
// client area at the designed place on the page, which the player can drag by its title bar
// and resize. The layout inside does not follow the frame: a smaller window cuts it off.
class PageWindow {
  public:
    // `dialog`: a secondary window; the main window is a region of the page.
    PageWindow(std::string_view name, const WindowFrame& design, std::string_view iconFile,
               bool dialog, const val& desktop);
    virtual ~PageWindow();

    PageWindow(const PageWindow&) = delete;
    PageWindow& operator=(const PageWindow&) = delete;

    const std::string& Name() const { return name_; }
    val& Element() { return element_; }
    val& Client() { return client_; }
    bool Contains(const val& node) const;

    void SetCaption(std::string_view caption);
    void Show();
    bool IsShown() const;
    // Whether the page has placed the window in its view since it was built.
    bool IsPlaced() const { return placed_; }
    void MarkPlaced() { placed_ = true; }
    // Puts the window in front of every other, marked as the active one.
    void Raise(int stackLevel);
    void SetActive(bool active);

    // The designed tab order: Tab and Shift+Tab move along it, skipping what is hidden or
    // disabled, round from the end to the start.
    void SetFocusOrder(std::vector<val> order) { focusOrder_ = std::move(order); }
    // The control that had the focus last, else the first of the order that can take it, else
    // the window itself.
    void Focus();
    void MoveFocus(const val& from, bool backwards);
    void RememberFocus(const val& control) { lastFocus_ = control; }
    bool HasFocus() const { return !IsNull(FocusedControl()); }
    // Whether a press on `node` gives it the focus: it is a control of the order that can take
    // it now. Labels, pictures, the background, the frame and disabled controls take none.
    bool TakesFocus(const val& node) const;

    // A press or tick inside the client area; `target` is the element the event hit.
    virtual void OnClick(const val& target) { (void)target; }
    // The list lines of a drop-down field of this window.
    virtual std::vector<std::string_view> ListLinesOf(const val& field) const {
        (void)field;
        return {};
    }

  protected:
    // The control of this window that has the focus; null when the focus is elsewhere.
    val FocusedControl() const;
    // Called with what FocusedControl gave before a change of the controls' flags: when that
    // control can take the focus no more, hidden or disabled, the focus moves on along the
    // order, as the desktop's does.
    void PassFocusOn(const val& control);

  private:
    bool CanFocus(const val& control) const;
    int IndexInOrder(const val& control) const;  // -1 when it is not in the order
    // The first control that can take the focus, stepping from `from` (an index into the
    // order) by `step` round the order; false when none can.
    bool FocusFirstFrom(int from, int step);

    std::string name_;
    val element_ = val::null();
    val caption_ = val::null();
    val client_ = val::null();
    val lastFocus_ = val::null();
    std::vector<val> focusOrder_;
    bool placed_ = false;
};

}  // namespace kvarcelot::web
