#include "game.h"

#include "catalogue.h"
#include "catalogue_window_state.h"
#include "designs/catalogue_windows.h"

namespace kvarcelot::web {

Game::Game(val& desktop)
    : main_(controller_.State(), desktop), layer_(desktop, controller_.Registry()) {}

namespace {
bool IsTickedIn(const WindowRegistry& registry, ItemRef item) {
    const WindowInstance* instance = registry.Find(Catalogue::WindowOf(item.category));
    return instance != nullptr && instance->catalogue.has_value() &&
           instance->catalogue->IsTicked(item);
}
}  // namespace

WindowChanges Game::Apply(Input input) {
    const TickInput* tick = std::get_if<TickInput>(&input);
    const bool newTick = tick != nullptr && !IsTickedIn(controller_.Registry(), tick->item);
    controller_.Apply(input);
    if (newTick && IsTickedIn(controller_.Registry(), tick->item)) {
        main_.TellFirst(designs::BoxAccessibleName(tick->item));
    }
    WindowChanges changes = layer_.Follow();
    main_.Refresh();
    layer_.Refresh();
    return changes;
}

PageWindow* Game::WindowAt(int index) {
    if (index == kMainWindowIndex) {
        return &main_;
    }
    const std::optional<SecondaryWindow> window = SecondaryWindowAt(index);
    return window ? layer_.ViewOf(*window) : nullptr;
}

}  // namespace kvarcelot::web
