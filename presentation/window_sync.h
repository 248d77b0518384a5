#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "secondary_window.h"

namespace kvarcelot {
class WindowRegistry;
}

namespace kvarcelot::presentation {

// What a front end does to the view of one secondary window after an input, taken in the order
// the fields are listed. Only the widgets differ between the front ends; what to do with them
// is decided here, once.
struct WindowSteps {
    SecondaryWindow window;
    bool discard = false;  // the instance its view showed is gone: the view leaves
    bool build = false;    // the slot holds an instance with no view: one is built, hidden
    bool refresh = false;  // a catalogue window on screen, built before, shows its state again
    bool show = false;     // the player asked for it for the first time: it comes on screen
    bool raise = false;    // he asked for it again while it was on screen: restored if the player
                           // minimised it (the desktop); `front` brings it forward
};

struct SyncSteps {
    std::array<WindowSteps, kSecondaryWindowCount> windows;  // in SecondaryWindow order
    // The window the player asked for last (shown or raised): once every window has taken its
    // steps, both front ends bring it to the front and give it the focus, so that of two asked
    // for in one step the later one ends in front.
    std::optional<SecondaryWindow> front;
};

// Follows the window registry for one front end: it knows which instance each of that front
// end's views was built for, and the instance's shown stamp when the view last came forward.
// A view exists exactly while its slot holds the instance it was built for, is on screen once
// the instance has been shown, and comes forward whenever the instance's stamp moves on.
class WindowSync {
  public:
    // The steps that bring the views into line with the registry, counted as taken.
    SyncSteps TakeSteps(const WindowRegistry& registry);

  private:
    struct Drawn {
        std::uint64_t serial = 0;  // of the instance the view shows; 0 while there is no view
        std::uint64_t shownStamp = 0;
    };
    std::array<Drawn, kSecondaryWindowCount> drawn_;
};

}  // namespace kvarcelot::presentation
