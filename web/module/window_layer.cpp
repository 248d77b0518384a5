#include "window_layer.h"

#include "catalogue_window_view.h"
#include "designs/secondary_windows.h"
#include "info_window_view.h"
#include "page.h"
#include "window_registry.h"

namespace kvarcelot::web {

WindowLayer::WindowLayer(Page& page, const WindowRegistry& registry)
    : page_(page), registry_(registry) {}

// The views leave with the game, which forgets its windows first (Page::EndGame).
WindowLayer::~WindowLayer() = default;

std::unique_ptr<PageWindow> WindowLayer::Create(SecondaryWindow window) const {
    const designs::SecondaryWindowDesign& design = designs::SecondaryWindowDesignOf(window);
    switch (design.kind) {
        case designs::WindowKind::Catalogue:
            return std::make_unique<CatalogueWindowView>(design, *registry_.Find(window)->catalogue,
                                                         page_.Desktop());
        case designs::WindowKind::Info:
            return std::make_unique<InfoWindowView>(design, page_.Desktop());
    }
    return nullptr;
}

PageWindow* WindowLayer::Follow() {
    PageWindow* asked = nullptr;
    std::uint64_t latest = 0;
    for (SecondaryWindow window : kSecondaryWindows) {
        Held& held = held_[IndexOf(window)];
        const WindowInstance* instance = registry_.Find(window);
        if (held.view && (instance == nullptr || instance->serial != held.serial)) {
            page_.Leaving(*held.view);
            held = {};
        }
        if (instance == nullptr) {
            continue;
        }
        if (!held.view) {
            held = {Create(window), instance->serial, 0};
        }
        if (instance->shownStamp > held.shownStamp) {
            held.shownStamp = instance->shownStamp;
            held.view->Show();
            if (instance->shownStamp > latest) {
                latest = instance->shownStamp;
                asked = held.view.get();
            }
        }
    }
    return asked;
}

void WindowLayer::Refresh() {
    for (const Held& held : held_) {
        if (held.view && held.view->IsShown()) {
            held.view->Refresh();
        }
    }
}

}  // namespace kvarcelot::web
