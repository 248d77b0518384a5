/*
 * Works out what a screen reader is told by comparing two moments of the game. For the main window
 * the caller supplies both states, and a table of rules turns their differences into phrases,
 * which ChangesSeenLine joins. For the catalogue windows TicksSeen itself remembers the earlier
 * ticks and window serials, so each TakeNew compares with the call before it. TickedLine sets a
 * ticked box's name before the joined changes.
 */
#include "presentation/announcements.h"

#include <array>

#include "catalogue.h"
#include "designs/accessible_names.h"
#include "designs/catalogue_windows.h"
#include "designs/main_window.h"
#include "level_table.h"

namespace kvarcelot::presentation {

using designs::CaptionIn;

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
    // A control that was hidden counts as appearing even if its text is the same; one hidden in
    // `after` is not told, whatever its text.
    return Shown(after, control) &&
           (!Shown(before, control) || CaptionIn(before, control) != CaptionIn(after, control));
}

// One kind of change a sighted player sees, and what is said of it; in the order they are told.
using ChangeRule = void (*)(const MainWindowState& before, const MainWindowState& after,
                            std::vector<std::string>& said);

// The order of the entries is the order of speech, since each rule appends to the same list.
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
            // Told together with its label, as "Очки: 0", where the control itself shows the bare
            // number.
            said.push_back(designs::TotalSpeech(after));
        }
    },
};

}  // namespace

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
            // "Сделано!" and "2 уровень" join as "Сделано! 2 уровень", with no second stop.
            // Looking at the last byte is enough: in UTF-8 no byte of a Cyrillic letter equals '!'
            // or '.'.
            line += (line.back() == '!' || line.back() == '.') ? " " : ". ";
        }
        line += change;
    }
    return line;
}

std::vector<ItemRef> TicksSeen::TakeNew(const WindowRegistry& registry) {
    std::vector<ItemRef> ticks;
    std::array<std::uint64_t, kSecondaryWindowCount> serials{};
    for (int category = 1; category <= kCategoryCount; ++category) {
        const SecondaryWindow window = Catalogue::WindowOf(category);
        const WindowInstance* instance = registry.Find(window);
        const std::uint64_t serial = instance != nullptr ? instance->serial : 0;
        // Categories share a window, so the new serials wait in a local array until the loop ends.
        // Written to serials_ at once, they would make a reopened window's next category look like
        // the same instance, and a repeated tick there would be lost.
        serials[static_cast<std::size_t>(IndexOf(window))] = serial;
        const bool sameInstance = serial == serials_[static_cast<std::size_t>(IndexOf(window))];
        for (int row = 1; row <= kRowsPerCategory; ++row) {
            const ItemRef item{category, row};
            const bool ticked = instance != nullptr && instance->catalogue.has_value() &&
                                instance->catalogue->IsTicked(item);
            bool& was = ticked_[ItemIndexFrom(1, item)];
            // If box 5.3 was seen ticked under serial 4 and is ticked again under serial 5 before
            // the next call, `was` is still true, but the serials differ and the tick is told.
            if (ticked && !(sameInstance && was)) {
                ticks.push_back(item);
            }
            // Stored for closed windows too, whose boxes count as unticked, so their old ticks are
            // forgotten.
            was = ticked;
        }
    }
    serials_ = serials;
    return ticks;
}

std::string TickedLine(ItemRef ticked, std::string_view changesSeen) {
    if (changesSeen.empty()) {
        return {};
    }
    const std::string name = designs::BoxAccessibleName(ticked);
    const std::size_t end = name.find_last_not_of(' ');
    // A name that is empty or all blanks leaves nothing to say before the changes.
    if (end == std::string::npos) {
        return std::string(changesSeen);
    }
    return name.substr(0, end + 1) + ". " + std::string(changesSeen);
}

}  // namespace kvarcelot::presentation
