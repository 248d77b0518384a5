/*
 * Turns the main window's whole state into the few writes that bring one front end's widgets into
 * line with it. TakeWrites compares the new state with the copy kept from the call before, treats
 * a missing copy as a change in everything, and then keeps the new state. Since an answer counts
 * as written once it is returned, a caller that drops one leaves its window behind.
 */
#include "presentation/main_window_sync.h"

#include "designs/accessible_names.h"
#include "designs/main_window.h"
#include "presentation/announcements.h"

namespace kvarcelot::presentation {

using designs::kMainRows;
using designs::kQuizCaptions;
using designs::MainAccessibleName;
using designs::MainRow;
using designs::QuizCaption;

// Keeps a pointer to `ticks`, so the registry must outlive this object. pictureShown_ stays all
// false, so pictures already visible in `drawn` are still listed by the first TakeWrites.
MainWindowSync::MainWindowSync(const MainWindowState& drawn, const WindowRegistry& ticks)
    : drawn_(drawn), ticksNamed_(&ticks) {
    // The ticks already made are no news.
    static_cast<void>(ticksSeen_.TakeNew(ticks));
}

MainWindowWrites MainWindowSync::TakeWrites(const MainWindowState& state) {
    MainWindowWrites writes;
    const MainWindowState* drawn = drawn_ ? &*drawn_ : nullptr;
    for (const MainRow& row : kMainRows) {
        const ControlFlags now = state.controls[IndexOf(row.control)];
        const std::optional<ControlFlags> before =
            drawn ? std::optional(drawn->controls[IndexOf(row.control)]) : std::nullopt;
        const MainWindowWrites::Flags flags{row.control, now,
                                            !before || before->visible != now.visible,
                                            !before || before->enabled != now.enabled};
        if (flags.visibleChanged || flags.enabledChanged) {
            writes.flags.push_back(flags);
        }
    }
    for (const QuizCaption& caption : kQuizCaptions) {
        MainWindowWrites::Caption written{caption.control, std::nullopt, std::nullopt};
        if (std::string text = caption.text(state); !drawn || caption.text(*drawn) != text) {
            written.text = std::move(text);
        }
        if (std::string name = MainAccessibleName(state, caption.control);
            !drawn || MainAccessibleName(*drawn, caption.control) != name) {
            written.name = std::move(name);
        }
        if (written.text || written.name) {
            writes.captions.push_back(std::move(written));
        }
    }
    if (!drawn || drawn->windowCaption != state.windowCaption) {
        writes.windowCaption = std::string(state.windowCaption);
    }
    for (int level = 1; level <= kLevelCount; ++level) {
        bool& shown = pictureShown_[static_cast<std::size_t>(level - 1)];
        // The flag is never cleared, so a picture hidden and shown again is not listed twice.
        if (!shown && state.IsVisible(LevelTable::Level(level).picture)) {
            shown = true;
            writes.picturesShown.push_back(level);
        }
    }
    if (drawn) {
        writes.changesSeen = ChangesSeenLine(*drawn, state);
    }
    if (ticksNamed_ != nullptr) {
        // One input ticks one box at most.
        for (ItemRef ticked : ticksSeen_.TakeNew(*ticksNamed_)) {
            // Takes the line made so far and replaces it, so it must follow ChangesSeenLine.
            writes.changesSeen = TickedLine(ticked, writes.changesSeen);
        }
    }
    // Comes last because `drawn` points into drawn_, and the comparisons above need the old state.
    drawn_ = state;
    return writes;
}

}  // namespace kvarcelot::presentation
