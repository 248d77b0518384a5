#pragma once

#include <memory>

#include "dom.h"
#include "drop_down_list.h"
#include "event_router.h"
#include "game.h"
#include "input.h"
#include "screen_fit.h"
#include "window_gesture.h"
#include "window_stack.h"

namespace kvarcelot::web {

// The page: one game at a time, played in windows on the page's desktop. It starts a game, ends
// it when its main window closes (a line and a button for a new one stay on the desktop), and
// tells what the page could not load. Every event reaches it through the few listeners its
// router puts on the document; the window it hit turns a click into an input of the quiz, the
// page turns a close into one, and the game applies it (Game::Apply), after which the windows
// show the records again.
class Page {
  public:
    Page();
    ~Page();

    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    void OnEvent(const val& event) { router_.Route(event); }

    // A new game, in place of the notice that the last one ended.
    void StartGame();
    // The game applies `input`; the page puts what became of its windows in the stack.
    void Apply(const Input& input);
    // The close box of `window`, or Escape in it: a secondary window's close is an input of the
    // quiz; the main window's ends the game.
    void Close(PageWindow& window);
    // The game's window that holds `node`; null when none does, or no game is on.
    PageWindow* WindowAt(const val& node) const;
    // A window shown for the first time, or all of them when the view changed: inside the view
    // at the desktop's scale, with its corner grip fitted.
    void Place(PageWindow& window);

    // A picture or icon that did not load (an "error" event): the game goes on without it.
    static void ReportLoadError(const val& event);

  private:
    void Opened(PageWindow& window);   // asked for: shown for the first time, or again
    void Leaving(PageWindow& window);  // about to be removed
    void EndGame();

    val desktop_;
    ScreenFit fit_;
    val ended_ = val::null();
    DropDownList list_;
    std::unique_ptr<Game> game_;
    WindowStack stack_;
    WindowGesture gesture_;
    EventRouter router_;
};

}  // namespace kvarcelot::web
