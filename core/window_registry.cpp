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
    if (index < 0 || index >= kSecondaryWindowCount) {
        RefuseMisuse(operation, "no secondary window has the number ", index);
    }
    return static_cast<std::size_t>(index);
}

WindowInstance& WindowRegistry::Obtain(SecondaryWindow window) {
    Slot& slot = SlotOf(window, "WindowRegistry::Obtain");
    if (slot.state == SlotState::Absent) {
        slot.instance.emplace();
        slot.instance->serial = nextSerial_++;
        if (const std::optional<CatalogueForm> form = CatalogueFormOf(window)) {
            slot.instance->catalogue.emplace(*form);
        }
        slot.state = SlotState::Hidden;
    }
    return *slot.instance;
}

void WindowRegistry::Show(SecondaryWindow window) {
    WindowInstance& instance = Obtain(window);
    SlotOf(window, "WindowRegistry::Show").state = SlotState::Shown;
    instance.shownStamp = ++showClock_;
}

void WindowRegistry::Discard(SecondaryWindow window) {
    Slot& slot = SlotOf(window, "WindowRegistry::Discard");
    slot.instance.reset();
    slot.state = SlotState::Absent;
}

SlotState WindowRegistry::StateOf(SecondaryWindow window) const {
    return SlotOf(window, "WindowRegistry::StateOf").state;
}

WindowInstance* WindowRegistry::Find(SecondaryWindow window) {
    auto& instance = SlotOf(window, "WindowRegistry::Find").instance;
    return instance ? &*instance : nullptr;
}

WindowInstance* WindowRegistry::FindShown(SecondaryWindow window) {
    Slot& slot = SlotOf(window, "WindowRegistry::FindShown");
    return slot.state == SlotState::Shown ? &*slot.instance : nullptr;
}

const WindowInstance* WindowRegistry::Find(SecondaryWindow window) const {
    const auto& instance = SlotOf(window, "WindowRegistry::Find").instance;
    return instance ? &*instance : nullptr;
}

}  // namespace kvarcelot
