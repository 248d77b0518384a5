#include "window_layer.h"

#include "catalogue_window_view.h"
#include "designs/secondary_windows.h"
#include "info_window_view.h"
#include "window_registry.h"

namespace kvarcelot::web {

WindowLayer::WindowLayer(val& desktop, const WindowRegistry& registry)
    : desktop_(desktop), registry_(registry) {}

// The views leave with the game, which forgets its windows first (Page::EndGame).
WindowLayer::~WindowLayer() = default;

std::unique_ptr<PageWindow> WindowLayer::Create(SecondaryWindow window) const {
    const designs::SecondaryWindowDesign& design = designs::SecondaryWindowDesignOf(window);
    switch (design.kind) {
        case designs::WindowKind::Catalogue:
            return std::make_unique<CatalogueWindowView>(design, *registry_.Find(window)->catalogue,
                                                         desktop_);
        case designs::WindowKind::Info:
            return std::make_unique<InfoWindowView>(design, desktop_);
    }
    return nullptr;
}

WindowChanges WindowLayer::Follow() {
    const presentation::SyncSteps steps = sync_.TakeSteps(registry_);
    WindowChanges changes;
    for (const presentation::WindowSteps& step : steps.windows) {
        std::unique_ptr<PageWindow>& view = views_[IndexOf(step.window)];
        if (step.discard) {
            changes.leaving.push_back(std::move(view));
        }
        if (step.build) {
            view = Create(step.window);
        }
        if (step.refresh) {
            view->Refresh();
        }
        // A window on the page is never minimised: one asked for again needs nothing but the
        // front, which the page's window stack gives it.
        if (step.show) {
            view->Show();
        }
    }
    if (steps.front) {
        changes.opened = ViewOf(*steps.front);
    }
    return changes;
}

}  // namespace kvarcelot::web
