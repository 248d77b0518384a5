/*
 * Runs each input through the quiz and its windows, and finds a window by its number on the page.
 */
#include "game.h"

#include "page.h"

namespace kvarcelot::web {

// controller_ is declared before main_ and layer_, so it exists when they are given its state and
// registry.
Game::Game(Page& page)
    : page_(page),
      main_(controller_.State(), page.Desktop()),
      layer_(page, controller_.Registry()) {}

void Game::Apply(Input input) {
    controller_.Apply(input);
    PageWindow* asked = layer_.Follow();
    main_.Refresh();
    layer_.Refresh();
    if (asked != nullptr) {
        page_.Opened(*asked);
    }
}

PageWindow* Game::WindowAt(int index) {
    if (index == kMainWindowIndex) {
        return &main_;
    }
    const std::optional<SecondaryWindow> window = SecondaryWindowAt(index);
    return window ? layer_.ViewOf(*window) : nullptr;
}

}  // namespace kvarcelot::web
