/*
 * Builds the quiz before the windows that read its records, and brings them up to date after each
 * input.
 */
#include "game.h"

namespace kvarcelot::web {

Game::Game(val& desktop)
    : main_(controller_.State(), controller_.Registry(), desktop),
      layer_(desktop, controller_.Registry()) {}

WindowChanges Game::Apply(Input input) {
    controller_.Apply(input);
    WindowChanges changes = layer_.Follow();
    main_.Refresh();
    return changes;
}

}  // namespace kvarcelot::web
