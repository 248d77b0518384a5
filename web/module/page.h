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

// The page: one game at a time, played in windows on the page's desktop. It starts a game and
// ends it when its main window closes (a line and a button for a new one stay on the desktop).
// Every event reaches it through the few listeners its router puts on the document, and goes on
// one way: the router does what the windows do by themselves and hands back what only the game
// can do (GameRequest); an input goes to the game (Game::Apply), which hands back what became
// of its windows (WindowChanges), and the page puts that in its window stack.
class Page {
  public:
    Page();
    ~Page();

    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    void OnEvent(const val& event);

  private:
    // A new game, in place of the notice that the last one ended.
    void StartGame();
    void EndGame();
    // The game applies `input`; the page puts what became of its windows in the stack.
    void Apply(const Input& input);
    void Opened(PageWindow& window);   // asked for: shown for the first time, or again
    void Leaving(PageWindow& window);  // about to be removed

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
