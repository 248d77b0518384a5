#include "game.h"

#include "catalogue_window_view.h"
#include "design_source.h"
#include "page.h"

namespace kvarcelot::web {

WindowLayer::WindowLayer(Page& page, QuizController& controller, MainWindowView& main)
    : page_(page), controller_(controller), main_(main) {
    controller_.Registry().SetObserver(this);
}

WindowLayer::~WindowLayer() {
    controller_.Registry().SetObserver(nullptr);
}

std::unique_ptr<PageWindow> WindowLayer::Create(SecondaryWindow window) {
    switch (window) {
        case SecondaryWindow::Form2:
        case SecondaryWindow::Form3:
            return std::make_unique<CatalogueWindowView>(
                window, *controller_.Registry().Find(window)->catalogue, controller_,
                [this] { main_.Refresh(); }, page_.Desktop());
        case SecondaryWindow::Form4:
        case SecondaryWindow::Form5:
            return std::make_unique<InfoWindowView>(window, page_.Desktop());
    }
    return nullptr;
}

void WindowLayer::SlotChanged(SecondaryWindow window, SlotChange change) {
    std::unique_ptr<PageWindow>& shown = windows_[IndexOf(window)];
    switch (change) {
        case SlotChange::Created:
            shown = Create(window);
            break;
        case SlotChange::Shown:
            shown->Show();
            page_.Opened(*shown);
            break;
        case SlotChange::Raised:
            page_.Opened(*shown);
            break;
        case SlotChange::Discarded:
            if (shown) {
                page_.Leaving(*shown);
                shown.reset();
            }
            break;
    }
}

void WindowLayer::Close(PageWindow& window) {
    for (SecondaryWindow slot : kSecondaryWindows) {
        if (windows_[IndexOf(slot)].get() == &window) {
            controller_.Registry().Discard(slot);
            return;
        }
    }
}

void WindowLayer::DiscardAll() {
    for (SecondaryWindow window : kSecondaryWindows) {
        controller_.Registry().Discard(window);
    }
}

Game::Game(Page& page) : main(controller, page.Desktop()), layer(page, controller, main) {}

PageWindow* Game::WindowNamed(std::string_view name) {
    if (name == main.Name()) {
        return &main;
    }
    for (SecondaryWindow window : kSecondaryWindows) {
        PageWindow* shown = layer.WindowOf(window);
        if (shown != nullptr && shown->Name() == name) {
            return shown;
        }
    }
    return nullptr;
}

}  // namespace kvarcelot::web
