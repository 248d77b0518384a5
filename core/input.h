#pragma once

#include "item_ref.h"
#include "main_window_state.h"

namespace kvarcelot {

// Everything a player can do, and so everything that reaches the quiz: press a control of the
// main window, tick a product's box, open a secondary window (its button on the main window),
// close a secondary window. Each front end turns its events into one of these and hands it to
// QuizController::Apply.
struct Input {
    enum class Kind { Press, Tick, Open, Close };

    Kind kind = Kind::Press;
    MainControl control = MainControl::StartGame;     // Press
    ItemRef item{};                                   // Tick
    SecondaryWindow window = SecondaryWindow::Form2;  // Open, Close

    static constexpr Input Press(MainControl control) {
        return {.kind = Kind::Press, .control = control};
    }
    static constexpr Input Tick(ItemRef item) { return {.kind = Kind::Tick, .item = item}; }
    static constexpr Input Open(SecondaryWindow window) {
        return {.kind = Kind::Open, .window = window};
    }
    static constexpr Input Close(SecondaryWindow window) {
        return {.kind = Kind::Close, .window = window};
    }

    friend constexpr bool operator==(Input, Input) = default;
};

}  // namespace kvarcelot
