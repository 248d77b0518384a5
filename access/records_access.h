#pragma once

// Writable records of a game, for tests and benchmarks that set up what the inputs reach slowly
// or never (a score no level gives, a button made pressable for one press, a category locked
// without a tick, a window on screen while its button is hidden) or that change the core behind
// a checker's back; and the window layer of a desktop game, whose windows tests look at. The
// program changes its records only through QuizController::Apply; this is the one way around it,
// and nothing the program builds includes it.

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
    // The window on screen (or brought to the front) as a press on its button puts it there,
    // but without asking whether the button could be pressed: a catalogue window before any
    // level, Help and About in any state.
    static void Open(QuizController& quiz, SecondaryWindow window) { quiz.Open(window); }
    // Every box of the category closed, as a tick in it closes them.
    static void LockCategory(CatalogueWindowState& items, int category) {
        items.LockCategory(category);
    }

    // The controller and the window layer of a desktop game (ui::Game), a template so that the
    // core's tests need no toolkit.
    template <typename Game>
    static QuizController& ControllerOf(Game& game) {
        return game.controller_;
    }
    template <typename Game>
    static const auto& LayerOf(const Game& game) {
        return game.layer_;
    }
    // The holder of the untouched fields that closed catalogue windows left (ui::SpareFields).
    template <typename Game>
    static const auto& SparesOf(const Game& game) {
        return game.layer_.spares_;
    }
    // The widget the held fields are children of, or nullptr before the first was held.
    template <typename Spares>
    static const auto* HolderOf(const Spares& spares) {
        return spares.holder_;
    }
    // What a desktop main window (ui::MainWindow) told a screen reader last.
    template <typename Window>
    static const auto& ToldBy(const Window& window) {
        return *window.announcer_;
    }
    // Open on a desktop game's controller, then the redraw that Game::Apply runs after every
    // input.
    template <typename Game>
    static void Open(Game& game, SecondaryWindow window) {
        Open(game.controller_, window);
        game.Redraw();
    }
};

}  // namespace kvarcelot
