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
    steps_ = sync_.TakeSteps(registry_);
    WindowChanges changes;
    for (const presentation::WindowSteps& step : steps_.windows) {
        std::unique_ptr<PageWindow>& view = views_[IndexOf(step.window)];
        if (step.discard) {
            changes.leaving.push_back(std::move(view));
        }
        if (step.build) {
            view = Create(step.window);
        }
        if (step.show || step.raise) {
            view->Show();
        }
    }
    if (steps_.front) {
        changes.opened = ViewOf(*steps_.front);
    }
    return changes;
}

void WindowLayer::Refresh() {
    for (const presentation::WindowSteps& step : steps_.windows) {
        if (step.refresh) {
            views_[IndexOf(step.window)]->Refresh();
        }
    }
}

}  // namespace kvarcelot::web
