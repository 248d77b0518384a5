#include "designs/main_window.h"

#include "quiz_controller.h"

namespace kvarcelot::designs {

void RunPressAction(PressAction action, QuizController& quiz) {
    switch (action.verb) {
        case PressAction::Verb::None:
            break;
        case PressAction::Verb::StartQuiz:
            quiz.StartQuiz();
            break;
        case PressAction::Verb::SelectLevel:
            quiz.SelectLevel(action.level);
            break;
        case PressAction::Verb::StartLevel:
            quiz.StartLevel(action.level);
            break;
        case PressAction::Verb::ShowWindow:
            quiz.Registry().Show(action.window);
            break;
        case PressAction::Verb::Done:
            quiz.Done();
            break;
    }
}

std::string_view CaptionIn(const MainWindowState& state, MainControl control) {
    for (const QuizCaption& owned : kQuizCaptions) {
        if (owned.control == control) {
            return owned.text(state);
        }
    }
    return MainRowOf(control).design.caption;
}

}  // namespace kvarcelot::designs
