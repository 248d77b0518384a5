#include "program.h"

#include <QCoreApplication>

namespace kvarcelot::ui {

Program::Program()
    : window_(game_.State(), [this](Input input) { Apply(input); }),
      layer_(game_.Registry(), window_, [this](Input input) { Apply(input); }),
      keys_(window_, layer_, [this](Input input) { Apply(input); }) {
    QCoreApplication::instance()->installEventFilter(&keys_);
    window_.SetOnClose([this] {
        EndGame();
        QCoreApplication::exit(0);
    });
}

void Program::Apply(Input input) {
    game_.Apply(input);
    layer_.Follow();
    window_.Refresh();
}

void Program::EndGame() {
    // The game's records go, and with them every secondary window, shown or hidden; the main
    // window is closing and is not redrawn.
    game_ = QuizController();
    layer_.Follow();
}

}  // namespace kvarcelot::ui
