/*
 * Keeps the windows' order, the active mark and the z-index levels in step. Activation passes
 * through Activate, which Cycle and Remove call once they have changed the order. Levels are
 * handed out from a counter that only grows, so the latest window raised lies on top.
 */
#include "window_stack.h"

#include <algorithm>

#include "page_window.h"

namespace kvarcelot::web {

PageWindow* WindowStack::WindowAt(const val& node) const {
    const int index = WindowIndexAt(node);
    const std::vector<PageWindow*>& windows = order_.FrontToBack();
    const auto window =
        std::find_if(windows.begin(), windows.end(),
                     [index](const PageWindow* each) { return each->Index() == index; });
    return window == windows.end() ? nullptr : *window;
}

void WindowStack::Activate(PageWindow& window) {
    if (active_ == &window) {
        return;
    }
    if (active_ != nullptr) {
        active_->SetActive(false);
    }
    // A window alone on the page needs no stacking level: the main window stays as its markup
    // wrote it until another window comes.
    const std::vector<PageWindow*>& windows = order_.FrontToBack();
    // Read before the order takes the window in, while the list still shows who was there.
    const bool alone = windows.empty() || (windows.size() == 1 && windows.front() == &window);
    order_.Activate(&window);
    if (!alone) {
        window.Raise(++level_);
    }
    window.SetActive(true);
    active_ = &window;
}

void WindowStack::Cycle(bool backwards) {
    PageWindow* front = order_.Cycle(backwards).value_or(nullptr);
    if (front == nullptr) {
        return;
    }
    // Levels are renewed from the back forwards, so the drawn stacking matches the whole turned
    // order, not just its new front.
    const std::vector<PageWindow*>& windows = order_.FrontToBack();
    for (auto window = windows.rbegin(); window != windows.rend(); ++window) {
        (*window)->Raise(++level_);
    }
    Activate(*front);
    front->Focus();
}

void WindowStack::Remove(PageWindow& window) {
    const bool wasActive = active_ == &window;
    if (wasActive) {
        // Cleared first, so that Activate does not unmark the leaving window.
        active_ = nullptr;
    }
    order_.Remove(&window);
    if (PageWindow* front = Front(); wasActive && front != nullptr) {
        Activate(*front);
        front->Focus();
    }
}

void WindowStack::Clear() {
    // The level counter is kept.
    order_.Clear();
    active_ = nullptr;
}

}  // namespace kvarcelot::web
