#include "designs/speech.h"

#include <array>

#include "designs/main_window.h"
#include "level_table.h"

namespace kvarcelot::designs {

namespace {

bool Shown(const MainWindowState& state, MainControl control) {
    return state.IsVisible(control);
}

bool CanPress(const MainWindowState& state, MainControl control) {
    return state.IsVisible(control) && state.IsEnabled(control);
}

// A control's caption as it appears or changes: it is shown in `after`, and hidden in `before`
// or showing another caption there.
bool AppearsOrChanges(const MainWindowState& before, const MainWindowState& after,
                      MainControl control) {
    return Shown(after, control) &&
           (!Shown(before, control) || CaptionIn(before, control) != CaptionIn(after, control));
}

// One kind of change a sighted player sees, and what is said of it; in the order they are told.
using ChangeRule = void (*)(const MainWindowState& before, const MainWindowState& after,
                            std::vector<std::string>& said);

constexpr std::array<ChangeRule, 4> kChangeRules{
    // "Сделано!" pressed: the button goes, and the caption it had is what the player saw.
    [](const MainWindowState& before, const MainWindowState& after,
       std::vector<std::string>& said) {
        if (Shown(before, MainControl::DoneButton) && !Shown(after, MainControl::DoneButton)) {
            said.emplace_back(CaptionIn(before, MainControl::DoneButton));
        }
    },
    // A level button that can be pressed now and could not before.
    [](const MainWindowState& before, const MainWindowState& after,
       std::vector<std::string>& said) {
        for (int level = 1; level <= kLevelCount; ++level) {
            const MainControl button = LevelTable::Level(level).levelButton;
            if (CanPress(after, button) && !CanPress(before, button)) {
                said.emplace_back(CaptionIn(after, button));
            }
        }
    },
    [](const MainWindowState& before, const MainWindowState& after,
       std::vector<std::string>& said) {
        if (AppearsOrChanges(before, after, MainControl::TaskLine)) {
            said.emplace_back(CaptionIn(after, MainControl::TaskLine));
        }
    },
    [](const MainWindowState& before, const MainWindowState& after,
       std::vector<std::string>& said) {
        if (AppearsOrChanges(before, after, MainControl::Total)) {
            said.push_back(TotalSpeech(after));
        }
    },
};

}  // namespace

std::string TotalSpeech(const MainWindowState& state) {
    return CaptionIn(state, MainControl::ScoreCaption) + " " + ScoreText(state.total);
}

std::string MainAccessibleName(const MainWindowState& state, MainControl control) {
    const ControlDesign& design = MainRowOf(control).design;
    if (control == MainControl::Total) {
        return TotalSpeech(state);
    }
    if (control == MainControl::TaskLine && Shown(state, control)) {
        return std::string(CaptionIn(state, control));
    }
    return std::string(design.accessibleName.empty() ? CaptionIn(state, control)
                                                     : design.accessibleName);
}

std::vector<std::string> ChangesSeen(const MainWindowState& before, const MainWindowState& after) {
    std::vector<std::string> said;
    for (const ChangeRule rule : kChangeRules) {
        rule(before, after, said);
    }
    return said;
}

std::string ChangesSeenLine(const MainWindowState& before, const MainWindowState& after) {
    std::string line;
    for (const std::string& change : ChangesSeen(before, after)) {
        if (!line.empty()) {
            line += (line.back() == '!' || line.back() == '.') ? " " : ". ";
        }
        line += change;
    }
    return line;
}

}  // namespace kvarcelot::designs
