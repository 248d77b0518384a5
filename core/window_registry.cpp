/*
 * Every operation reaches a window's slot through one checked lookup, then reads or changes the
 * record there. Obtain fills an empty slot, Show stamps the record and Discard empties the slot.
 * Absent, hidden and shown are derived from the slot and its stamp, so no separate flag can
 * disagree with them.
 */
#include "window_registry.h"

#include "misuse.h"

namespace kvarcelot {

WindowRegistry::Slot& WindowRegistry::SlotOf(SecondaryWindow window, const char* operation) {
    return slots_[CheckedIndex(window, operation)];
}

const WindowRegistry::Slot& WindowRegistry::SlotOf(SecondaryWindow window,
                                                   const char* operation) const {
    return slots_[CheckedIndex(window, operation)];
}

std::size_t WindowRegistry::CheckedIndex(SecondaryWindow window, const char* operation) {
    const int index = IndexOf(window);
    // A cast can give the enum any number, so the test comes before the number turns unsigned and
    // indexes the array.
    if (index < 0 || index >= kSecondaryWindowCount) {
        RefuseMisuse(operation, "no secondary window has the number ", index);
    }
    return static_cast<std::size_t>(index);
}

WindowInstance& WindowRegistry::Obtain(SecondaryWindow window) {
    Slot& slot = SlotOf(window, "WindowRegistry::Obtain");
    if (!slot) {
        slot.emplace();
        // Discard does not rewind the counter: creating, discarding and creating again gives
        // serials 1 and 2.
        slot->serial = nextSerial_++;
        if (IsCatalogueWindow(window)) {
            slot->catalogue.emplace(window);
        }
    }
    return *slot;
}

void WindowRegistry::Show(SecondaryWindow window) {
    // Incrementing first makes the earliest stamp 1, since zero means hidden; showing a window
    // again keeps its record and raises its stamp above all others.
    Obtain(window).shownStamp = ++showClock_;
}

void WindowRegistry::Discard(SecondaryWindow window) {
    // Pointers and references into this slot dangle from here on; an empty slot just stays empty.
    SlotOf(window, "WindowRegistry::Discard").reset();
}

SlotState WindowRegistry::StateOf(SecondaryWindow window) const {
    const Slot& slot = SlotOf(window, "WindowRegistry::StateOf");
    if (!slot) {
        return SlotState::Absent;
    }
    return slot->shownStamp == 0 ? SlotState::Hidden : SlotState::Shown;
}

WindowInstance* WindowRegistry::Find(SecondaryWindow window) {
    Slot& slot = SlotOf(window, "WindowRegistry::Find");
    return slot ? &*slot : nullptr;
}

WindowInstance* WindowRegistry::FindShown(SecondaryWindow window) {
    Slot& slot = SlotOf(window, "WindowRegistry::FindShown");
    return slot && slot->shownStamp != 0 ? &*slot : nullptr;
}

const WindowInstance* WindowRegistry::Find(SecondaryWindow window) const {
    const Slot& slot = SlotOf(window, "WindowRegistry::Find");
    return slot ? &*slot : nullptr;
}

}  // namespace kvarcelot
