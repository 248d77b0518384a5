#include "window_stack.h"

#include <algorithm>

#include "page_window.h"

namespace kvarcelot::web {

void WindowStack::Activate(PageWindow& window) {
    if (active_ == &window) {
        return;
    }
    if (active_ != nullptr) {
        active_->SetActive(false);
    }
    // A window alone on the page needs no stacking level: the main window stays as its markup
    // wrote it until another window comes.
    const bool alone = windows_.empty() || (windows_.size() == 1 && windows_.front() == &window);
    std::erase(windows_, &window);
    windows_.push_back(&window);
    if (!alone) {
        window.Raise(++level_);
    }
    window.SetActive(true);
    active_ = &window;
}

void WindowStack::Cycle(bool backwards) {
    if (windows_.size() < 2) {
        return;
    }
    // One turn of the stack, by moving the pointers between its ends: std::rotate would do the
    // same with many times the code in the module.
    if (backwards) {
        PageWindow* back = windows_.front();
        std::copy(windows_.begin() + 1, windows_.end(), windows_.begin());
        windows_.back() = back;
    } else {
        PageWindow* front = windows_.back();
        std::copy_backward(windows_.begin(), windows_.end() - 1, windows_.end());
        windows_.front() = front;
    }
    for (PageWindow* window : windows_) {
        window->Raise(++level_);
    }
    PageWindow& front = *windows_.back();
    Activate(front);
    front.Focus();
}

void WindowStack::Remove(PageWindow& window) {
    const bool wasActive = active_ == &window;
    if (wasActive) {
        active_ = nullptr;
    }
    std::erase(windows_, &window);
    if (wasActive && !windows_.empty()) {
        Activate(*windows_.back());
        windows_.back()->Focus();
    }
}

void WindowStack::Clear() {
    windows_.clear();
    active_ = nullptr;
}

}  // namespace kvarcelot::web
