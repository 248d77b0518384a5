#pragma once

#include <vector>

#include "dom.h"
#include "presentation/window_order.h"

namespace kvarcelot::web {

class PageWindow;

// The game's windows from back to front, as the page stacks them: the one in front is the
// active one, whose title bar shows it. A window comes to the front when the player presses or
// focuses it, or asks for it again; F6 turns the stack round.
class WindowStack {
  public:
    // Brings `window` to the front and marks it active, the one that was marked no longer.
    void Activate(PageWindow& window);
    // F6: the window in front goes to the back, and the one behind it comes to the front;
    // Shift+F6 (`backwards`): the one at the back comes to the front. Either takes its focus.
    void Cycle(bool backwards);
    // `window` leaves the page: when it was in front, the one behind it comes forward with its
    // focus.
    void Remove(PageWindow& window);
    // The game ends: its windows are forgotten at once, so that none hands the front and the
    // focus to another as it goes.
    void Clear();

    // The window of the stack that holds `node`; null outside every window, and while no game
    // is on.
    PageWindow* WindowAt(const val& node) const;
    // The window in front; null while there is none.
    PageWindow* Front() const {
        return order_.FrontToBack().empty() ? nullptr : order_.FrontToBack().front();
    }
    std::vector<PageWindow*> BackToFront() const {
        return {order_.FrontToBack().rbegin(), order_.FrontToBack().rend()};
    }
    // A stacking level above every window's, for what opens over them (a field's list).
    int AboveAll() const { return level_ + 1; }

  private:
    presentation::WindowOrder<PageWindow*> order_;
    PageWindow* active_ = nullptr;
    int level_ = 0;
};

}  // namespace kvarcelot::web
