#include "game.h"

#include <QCoreApplication>

namespace kvarcelot::ui {

Game::Game()
    : window_(controller_.State(), [this](Input input) { Apply(input); }),
      layer_(controller_.Registry(), window_, [this](Input input) { Apply(input); }),
      keys_(window_, layer_, [this](Input input) { Apply(input); }) {
    QCoreApplication::instance()->installEventFilter(&keys_);
    window_.SetOnClose([this] {
        EndGame();
        QCoreApplication::exit(0);
    });
}

void Game::Apply(Input input) {
    controller_.Apply(input);
    Redraw();
}

void Game::Redraw() {
    layer_.Follow();
    window_.Refresh();
}

void Game::EndGame() {
    // The game's records go, and with them every secondary window, shown or hidden; the main
    // window is closing and is not redrawn.
    controller_ = QuizController();
    layer_.Follow();
}

}  // namespace kvarcelot::ui
