/*
 * Builds the spoken names of main-window controls from the current state, falling back on the
 * design's fixed name or the caption.
 */
#include "designs/accessible_names.h"

#include "designs/main_window.h"

namespace kvarcelot::designs {

std::string TotalSpeech(const MainWindowState& state) {
    return CaptionIn(state, MainControl::ScoreCaption) + " " + ScoreText(state.total);
}

std::string MainAccessibleName(const MainWindowState& state, MainControl control) {
    const ControlDesign& design = MainRowOf(control).design;
    if (control == MainControl::Total) {
        return TotalSpeech(state);
    }
    // While the task line is hidden it falls through to the design's name, so its task is not read
    // out early.
    if (control == MainControl::TaskLine && state.IsVisible(control)) {
        return std::string(CaptionIn(state, control));
    }
    return std::string(design.accessibleName.empty() ? CaptionIn(state, control)
                                                     : design.accessibleName);
}

}  // namespace kvarcelot::designs
