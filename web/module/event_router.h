#pragma once

#include "dom.h"

namespace kvarcelot::web {

class DropDownList;
class Page;
class PageWindow;
class ScreenFit;
class WindowGesture;
class WindowStack;
struct KeyPress;

// Where each event of the page goes. The page listens to the document for the few events it
// answers (and to its view for a change of size), and each reaches here: a press brings its
// window to the front, takes or keeps the focus, starts a move or a resize or opens a field's
// list; a click becomes an input of the quiz, or a window's close; a key moves the focus inside
// a window, goes from window to window, opens, walks and closes a list, or closes a window.
class EventRouter {
  public:
    EventRouter(Page& page, WindowStack& stack, DropDownList& list, WindowGesture& gesture,
                ScreenFit& fit);

    // Puts the page's listeners on the document and on its view, every one calling the
    // module's onPageEvent, which hands the event to Route.
    void Listen() const;
    void Route(const val& event);

  private:
    // One kind of event, by the type the browser names it with, and who answers it.
    struct Handler {
        const char* type;  // not a string_view: the table is the smaller for it in the module
        void (EventRouter::*answer)(const val& event);
        bool onView = false;  // heard on the page's view (the window object), not the document
    };
    static const Handler kHandlers[];

    void OnPointerDown(const val& event);
    void OnPointerMove(const val& event);
    void OnPointerUp(const val& event);
    void OnClick(const val& event);
    void OnKeyDown(const val& event);
    void OnFocusIn(const val& event);
    void OnLoadError(const val& event);
    // The page's view changed its size (a turned phone, a resized browser window).
    void OnScreenChange(const val& event);

    // A press while a field's list is open; true when the list took it.
    bool PressWithListOpen(const val& event, const val& target, bool mainButton);
    // Where a press in `window` leaves the focus.
    void KeepFocusOnPress(PageWindow& window, const val& event, const val& target);
    // A press of the main button in `window`: a move by the title bar, a resize from the
    // corner, or a field's list opened.
    void StartPressIn(PageWindow& window, const val& event, const val& target);
    // A key while a field's list is open; true when the list took it.
    bool KeyWithListOpen(const KeyPress& press, const val& event);
    // A key for the window that has the focus, or the one in front.
    void KeyInWindow(const KeyPress& press, const val& event);
    void OpenList(PageWindow& window, const val& field);

    Page& page_;
    WindowStack& stack_;
    DropDownList& list_;
    WindowGesture& gesture_;
    ScreenFit& fit_;
};

}  // namespace kvarcelot::web
