#pragma once

// Writable records of a game, for tests that set up what the inputs reach slowly or never (a
// score no level gives, a button made pressable for one press) or that change the core behind
// a checker's back. The program changes its records only through QuizController::Apply; this
// is the tests' one way around it.

#include "catalogue_window_state.h"
#include "main_window_state.h"
#include "quiz_controller.h"
#include "secondary_window.h"
#include "window_registry.h"

namespace kvarcelot {

struct RecordsAccess {
    static MainWindowState& Main(QuizController& quiz) { return quiz.state_; }
    static WindowRegistry& Windows(QuizController& quiz) { return quiz.registry_; }
    // The item state of a window that exists.
    static CatalogueWindowState& Items(QuizController& quiz, SecondaryWindow window) {
        return *quiz.registry_.Find(window)->catalogue;
    }
    // The game of a desktop program (ui::Program), whose records the tests write the same way.
    template <typename Program>
    static QuizController& GameOf(Program& program) {
        return program.game_;
    }
};

}  // namespace kvarcelot
