/*
 * Compares the registry's instances with the serial and shown stamp remembered for each view, and
 * turns the differences into steps. The memory is updated on the way, so a second call on an
 * unchanged registry asks for refreshes at most.
 */
#include "presentation/window_sync.h"

#include "window_registry.h"

namespace kvarcelot::presentation {

SyncSteps WindowSync::TakeSteps(const WindowRegistry& registry) {
    SyncSteps steps;
    std::uint64_t latest = 0;
    for (SecondaryWindow window : kSecondaryWindows) {
        WindowSteps& step = steps.windows[IndexOf(window)];
        Drawn& drawn = drawn_[IndexOf(window)];
        step.window = window;
        const WindowInstance* instance = registry.Find(window);
        if (drawn.serial != 0 && (instance == nullptr || instance->serial != drawn.serial)) {
            step.discard = true;
            // Forgetting the old view here lets one pass replace it: serial 3 followed by serial 4
            // gives both discard and build.
            drawn = {};
        }
        if (instance == nullptr) {
            continue;
        }
        if (drawn.serial == 0) {
            step.build = true;
            drawn = {instance->serial, 0};
        }
        // A view just built shows its instance already; an instance on screen has a stamp.
        step.refresh = !step.build && instance->shownStamp != 0 && IsCatalogueWindow(window);
        if (instance->shownStamp > drawn.shownStamp) {
            (drawn.shownStamp == 0 ? step.show : step.raise) = true;
            drawn.shownStamp = instance->shownStamp;
            // If stamps 5 and 7 are both new, the window with 7 becomes `front`, whatever the loop
            // order.
            if (instance->shownStamp > latest) {
                latest = instance->shownStamp;
                steps.front = window;
            }
        }
    }
    return steps;
}

}  // namespace kvarcelot::presentation
