#pragma once

#include <optional>
#include <variant>

#include "dom.h"
#include "input.h"
#include "presentation/window_keys.h"

namespace kvarcelot::web {

class DropDownList;
class PageWindow;
class ScreenFit;
class WindowGesture;
class WindowStack;
struct KeyPress;

// What an event asks of the page's game once the router has done what the page's windows do by
// themselves: an input for the game to apply (a press, a tick, a secondary window's close), the
// end of the game (the main window's close box), a new game (the button left on the desktop
// when one ended), or nothing.
struct EndGameRequest {};
struct NewGameRequest {};
using GameRequest = std::variant<std::monostate, Input, EndGameRequest, NewGameRequest>;

// Where each event of the page goes. The page listens to the document for the few events it
// answers (and to its view for a change of size), and each reaches here: a press brings its
// window to the front, takes or keeps the focus, starts a move or a resize or opens a field's
// list; a click becomes an input of the quiz, or a window's close; a key moves the focus inside
// a window, opens, walks and closes a list, or acts on the windows as presentation::kWindowKeys
// binds it. The router finds the windows in the stack and does all of that itself, save what
// only the game can do, which it hands back to the page (GameRequest).
class EventRouter {
  public:
    EventRouter(WindowStack& stack, DropDownList& list, WindowGesture& gesture, ScreenFit& fit);

    // Puts the page's listeners on the document and on its view, every one calling the
    // module's onPageEvent, which hands the event to Route.
    void Listen() const;
    [[nodiscard]] GameRequest Route(const val& event);

  private:
    // One kind of event, by the type the browser names it with, and who answers it.
    struct Handler {
        const char* type;  // not a string_view: the table is the smaller for it in the module
        GameRequest (EventRouter::*answer)(const val& event);
        bool onView = false;  // heard on the page's view (the window object), not the document
    };
    static const Handler kHandlers[];

    GameRequest OnPointerDown(const val& event);
    GameRequest OnPointerMove(const val& event);
    GameRequest OnPointerUp(const val& event);
    GameRequest OnClick(const val& event);
    GameRequest OnKeyDown(const val& event);
    GameRequest OnFocusIn(const val& event);
    // A picture or icon that did not load: the game goes on without it.
    GameRequest OnLoadError(const val& event);
    // The page's view changed its size (a turned phone, a resized browser window).
    GameRequest OnScreenChange(const val& event);

    // A press while a field's list is open; true when the list took it.
    bool PressWithListOpen(const val& event, const val& target, bool mainButton);
    // Where a press in `window` leaves the focus.
    void KeepFocusOnPress(PageWindow& window, const val& event, const val& target);
    // A press of the main button in `window`: a move by the title bar, a resize from the
    // corner, or a field's list opened.
    void StartPressIn(PageWindow& window, const val& event, const val& target);
    // A key while a field's list is open; true when the list took it.
    bool KeyWithListOpen(const KeyPress& press, const val& event);
    // A key for the window that has the focus, or the one in front; `action`: what the key does
    // to the windows, if anything.
    GameRequest KeyInWindow(const KeyPress& press, std::optional<presentation::WindowAction> action,
                            const val& event);
    void OpenList(PageWindow& window, const val& field);

    WindowStack& stack_;
    DropDownList& list_;
    WindowGesture& gesture_;
    ScreenFit& fit_;
};

}  // namespace kvarcelot::web
