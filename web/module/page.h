#pragma once

#include <memory>
#include <vector>

#include "dom.h"
#include "drop_down.h"
#include "screen_fit.h"
#include "window_gesture.h"

namespace kvarcelot::web {

class PageWindow;
class Game;

// The page: one game at a time, played in windows on the page's desktop. Every event reaches
// the page through the few listeners it puts on the document; the window it hit turns a click
// into an input of the quiz, the page turns a close into one, and the game applies it
// (Game::Apply), after which the windows show the records again.
class Page {
  public:
    Page();
    ~Page();

    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    void OnEvent(const val& event);

    // The game tells the page what became of a window after an input.
    void Opened(PageWindow& window);   // asked for: shown for the first time, or again
    void Leaving(PageWindow& window);  // about to be removed

    val& Desktop() { return desktop_; }

  private:
    void StartGame();
    void EndGame();
    void Close(PageWindow& window);
    void Activate(PageWindow& window);
    // F6: the window in front goes to the back, and the one behind it comes to the front;
    // Shift+F6 (`backwards`): the one at the back comes to the front. Either takes its focus.
    void CycleWindows(bool backwards);
    PageWindow* WindowAt(const val& node) const;

    void OnPointerDown(const val& event);
    void OnPointerMove(const val& event);
    void OnPointerUp(const val& event);
    void OnClick(const val& event);
    void OnKeyDown(const val& event);
    void OnFocusIn(const val& event);
    void OnLoadError(const val& event);
    // The page's view changed its size (a turned phone, a resized browser window).
    void OnScreenChange();
    // A window shown for the first time, or all of them when the view changed: inside the view
    // at the desktop's scale, with its corner grip fitted.
    void Place(PageWindow& window);

    val desktop_;
    ScreenFit fit_;
    val ended_ = val::null();
    DropDownList list_;
    std::unique_ptr<Game> game_;
    std::vector<PageWindow*> stack_;  // back to front
    PageWindow* active_ = nullptr;    // the one in front, whose title bar shows it
    int stackLevel_ = 0;
    WindowGesture gesture_;
};

}  // namespace kvarcelot::web
