#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "design_types.h"
#include "dom.h"
#include "input.h"
#include "page_markup.h"
#include "secondary_window.h"

namespace kvarcelot::web {

// The page numbers the game's windows: the main window 0, then the secondary windows in their
// order. A window's element carries its number, so that an event finds the window it hit by
// that number (WindowIndexAt).
inline constexpr int kMainWindowIndex = 0;
inline constexpr int kFirstSecondaryWindowIndex = kMainWindowIndex + 1;
constexpr int WindowIndexOf(SecondaryWindow window) {
    return kFirstSecondaryWindowIndex + IndexOf(window);
}
// The number of the window that `node` lies in; -1 outside every window.
int WindowIndexAt(const val& node);
// The secondary window numbered `index`; none for the main window's number or any other.
constexpr std::optional<SecondaryWindow> SecondaryWindowAt(int index) {
    const int place = index - kFirstSecondaryWindowIndex;  // its place in kSecondaryWindows
    if (place < 0 || place >= kSecondaryWindowCount) {
        return std::nullopt;
    }
    return kSecondaryWindows[static_cast<std::size_t>(place)];
}

// One window inside the page: a frame with a title bar (icon, caption, close box) and the
// client area at the designed place on the page, which the player can drag by its title bar
// and resize. The layout inside does not follow the frame: a smaller window cuts it off. The
// window's place and its client area's looks are rules of the site's style sheet, written from
// the same designs by name (DesignedCss); a drag or a resize sets them on the frame itself.
class PageWindow {
  public:
    // `index`: the window's number on the page (above); `name`: its design name, which its
    // element carries for the page's tests and the style sheet's rules. A secondary window is a
    // dialog, the main window a region of the page. `design` gives the caption; its place is the
    // style sheet's.
    PageWindow(int index, std::string_view name, const WindowFrame& design,
               std::string_view iconFile, const val& desktop);
    // The window numbered `index` whose frame `element` already is, written by WindowMarkup.
    PageWindow(int index, val element);
    // Appends a window's markup (WindowMarkup) to the desktop and returns its frame.
    static val AppendWindow(const val& desktop, const std::string& markup);
    virtual ~PageWindow();

    PageWindow(const PageWindow&) = delete;
    PageWindow& operator=(const PageWindow&) = delete;

    int Index() const { return index_; }
    val& Element() { return element_; }
    val& Client() { return client_; }
    bool Contains(const val& node) const;

    void SetCaption(std::string_view caption);
    void Show();
    // Whether the page has placed the window in its view since it was built.
    bool IsPlaced() const { return placed_; }
    void MarkPlaced() { placed_ = true; }
    // Stacks the window at `stackLevel` among the page's windows, above those with lower
    // levels; whether it is the active one is SetActive's.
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

    // Shows the records again after an input; a window that shows nothing of the quiz keeps
    // what it has.
    virtual void Refresh() {}
    // The input that a click inside the client area makes, if any; `target` is the element the
    // event hit.
    virtual std::optional<Input> InputOf(const val& target) const {
        (void)target;
        return std::nullopt;
    }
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

    int index_;
    val element_ = val::null();
    val caption_ = val::null();
    val client_ = val::null();
    val lastFocus_ = val::null();
    std::vector<val> focusOrder_;
    bool placed_ = false;
};

}  // namespace kvarcelot::web
