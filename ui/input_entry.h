#pragma once

#include <functional>

#include "input.h"

namespace kvarcelot::ui {

// How a window hands on what the player did: the game's one entry (Game::Apply), which
// applies the input to the quiz and then redraws every window from the records. A window holds
// this and const views of the records it shows, nothing else of the quiz.
using InputEntry = std::function<void(Input)>;

}  // namespace kvarcelot::ui
