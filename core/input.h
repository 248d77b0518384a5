#pragma once

#include <variant>

#include "item_ref.h"
#include "main_window_state.h"
#include "secondary_window.h"

namespace kvarcelot {

// Everything a player can do, and so everything that reaches the quiz: press a control of the
// main window (a window's button among them, which opens its window), tick a product's box,
// close a secondary window. Each front end turns its events into one of these and hands it to
// QuizController::Apply, and nothing else reaches the quiz: a window comes on screen only by a
// press on its button. Each kind is built from what it names, so there is no input that names
// nothing.
struct PressInput {
    constexpr explicit PressInput(MainControl pressed) : control(pressed) {}
    MainControl control;
    friend constexpr bool operator==(PressInput, PressInput) = default;
};
struct TickInput {
    constexpr explicit TickInput(ItemRef ticked) : item(ticked) {}
    ItemRef item;
    friend constexpr bool operator==(TickInput, TickInput) = default;
};
struct CloseInput {
    constexpr explicit CloseInput(SecondaryWindow closed) : window(closed) {}
    SecondaryWindow window;
    friend constexpr bool operator==(CloseInput, CloseInput) = default;
};

using Input = std::variant<PressInput, TickInput, CloseInput>;

}  // namespace kvarcelot
