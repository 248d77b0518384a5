#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "catalogue_window_state.h"
#include "secondary_window.h"

namespace kvarcelot {

// What a secondary window's slot holds, read from the slot: no instance, an instance never
// shown, or one that the player has asked for (it has a shown stamp). No instance goes back
// from shown to hidden: a window the player closes is discarded.
enum class SlotState { Absent, Hidden, Shown };

// One instance of a secondary window. Every instance gets a serial number of its own, so that
// a holder can tell a new instance from one that was discarded.
struct WindowInstance {
    std::uint64_t serial = 0;
    // When the player last asked for the window (its button pressed), on the registry's own
    // clock: a window layer that has seen a smaller stamp brings the window to the front. Zero
    // while the instance has never been shown, which is what makes it hidden.
    std::uint64_t shownStamp = 0;
    std::optional<CatalogueWindowState> catalogue;  // the catalogue windows only
};

// At most one instance per secondary window, created on first need and destroyed when the user
// closes the window. A discarded instance is gone: nothing hands out its state again. The
// registry only keeps records; the window layers of the front ends read it after each input
// and bring their windows into line.
class WindowRegistry {
  public:
    WindowInstance& Obtain(SecondaryWindow window);
    void Show(SecondaryWindow window);
    void Discard(SecondaryWindow window);

    SlotState StateOf(SecondaryWindow window) const;
    // The live instance, or nullptr while the slot is absent; never creates one.
    WindowInstance* Find(SecondaryWindow window);
    const WindowInstance* Find(SecondaryWindow window) const;
    // The live instance while the window is on screen, else nullptr.
    WindowInstance* FindShown(SecondaryWindow window);

  private:
    // Empty while the window is absent.
    using Slot = std::optional<WindowInstance>;

    // The window's slot; a value that names no secondary window is refused.
    Slot& SlotOf(SecondaryWindow window, const char* operation);
    const Slot& SlotOf(SecondaryWindow window, const char* operation) const;
    static std::size_t CheckedIndex(SecondaryWindow window, const char* operation);

    std::array<Slot, kSecondaryWindowCount> slots_;
    std::uint64_t nextSerial_ = 1;
    std::uint64_t showClock_ = 0;
};

}  // namespace kvarcelot
