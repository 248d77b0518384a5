/*
 * Searches the captions the quiz writes before falling back to the design table, whose text for
 * those controls is empty.
 */
#include "designs/main_window.h"

namespace kvarcelot::designs {

std::string CaptionIn(const MainWindowState& state, MainControl control) {
    for (const QuizCaption& owned : kQuizCaptions) {
        if (owned.control == control) {
            return owned.text(state);
        }
    }
    return std::string(MainRowOf(control).design.caption);
}

}  // namespace kvarcelot::designs
