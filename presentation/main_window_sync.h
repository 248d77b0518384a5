#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "level_table.h"
#include "main_window_state.h"
#include "presentation/announcements.h"
#include "window_registry.h"

namespace kvarcelot::presentation {

// What the main window writes to show the record after an input: only what differs from what
// it wrote last, and everything the first time. Each front end writes it with its own widgets.
struct MainWindowWrites {
    // A control shown or hidden, enabled or disabled: its flags now, and which of them changed
    // (both, the first time), the only ones written. In the order of the controls, each written
    // whole before the next, as a control that loses the focus hands it on to the next.
    struct Flags {
        MainControl control;
        ControlFlags now;
        bool visibleChanged = false;
        bool enabledChanged = false;

        friend bool operator==(const Flags&, const Flags&) = default;
    };
    std::vector<Flags> flags;
    // The captions the quiz writes, and what a screen reader calls their controls
    // (MainAccessibleName), where either changed.
    struct Caption {
        MainControl control;
        std::optional<std::string> text;
        std::optional<std::string> name;
    };
    std::vector<Caption> captions;
    std::optional<std::string> windowCaption;
    // The levels whose picture is shown for the first time: it is fetched then, not before.
    std::vector<int> picturesShown;
    // What a sighted player sees change, in the game's words (ChangesSeenLine); empty when
    // nothing did, and the first time. A window that names its ticks leads it with the ticked
    // box (TickedLine).
    std::string changesSeen;
};

// Follows the main window's record for one front end's window.
class MainWindowSync {
  public:
    // The window shows nothing of the record yet.
    MainWindowSync() = default;
    // The window already shows `drawn` (the page's first frame is written from the record).
    explicit MainWindowSync(const MainWindowState& drawn) : drawn_(drawn) {}
    // The same, for a window whose screen reader is not told a tick by the box (the page's):
    // a box newly ticked in `ticks` is named before what changed. A desktop check box says its
    // new state itself, so the desktop's window takes the constructors above.
    MainWindowSync(const MainWindowState& drawn, const WindowRegistry& ticks);

    // What to write to show `state`, counted as written.
    MainWindowWrites TakeWrites(const MainWindowState& state);

  private:
    std::optional<MainWindowState> drawn_;
    std::array<bool, kLevelCount> pictureShown_{};
    const WindowRegistry* ticksNamed_ = nullptr;
    TicksSeen ticksSeen_;
};

}  // namespace kvarcelot::presentation
