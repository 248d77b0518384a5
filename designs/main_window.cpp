#include "designs/main_window.h"

#include "designs/secondary_windows.h"

namespace kvarcelot::designs {

Input InputOfPress(MainControl control) {
    for (const SecondaryWindowDesign& window : kSecondaryWindowDesigns) {
        if (window.opener == control) {
            return OpenInput(window.window);
        }
    }
    return PressInput(control);
}

std::string CaptionIn(const MainWindowState& state, MainControl control) {
    for (const QuizCaption& owned : kQuizCaptions) {
        if (owned.control == control) {
            return owned.text(state);
        }
    }
    return std::string(MainRowOf(control).design.caption);
}

}  // namespace kvarcelot::designs
