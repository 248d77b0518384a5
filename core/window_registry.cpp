#include "window_registry.h"

#include <algorithm>

#include "catalogue.h"

namespace kvarcelot {

namespace {
constexpr ItemRef kDefaultScoredItem{1, 1};
constexpr std::string_view kDefaultScoreText = "10";

bool HoldsCatalogue(SecondaryWindow window) {
    return window == SecondaryWindow::Form2 || window == SecondaryWindow::Form3;
}
}  // namespace

CatalogueWindowState::CatalogueWindowState(SecondaryWindow window)
    : window_(window), firstCategory_(Catalogue::CategoriesOf(window).front()) {
    if (Covers(kDefaultScoredItem)) {
        SetScoreText(kDefaultScoredItem, kDefaultScoreText);
    }
}

bool CatalogueWindowState::Covers(ItemRef item) const {
    return item.row >= 1 && item.row <= kRowsPerCategory && item.category >= 1 &&
           item.category <= kCategoryCount && Catalogue::WindowOf(item.category) == window_;
}

CatalogueWindowState::ItemState& CatalogueWindowState::At(ItemRef item) {
    return items_[(item.category - firstCategory_) * kRowsPerCategory + (item.row - 1)];
}

const CatalogueWindowState::ItemState& CatalogueWindowState::At(ItemRef item) const {
    return items_[(item.category - firstCategory_) * kRowsPerCategory + (item.row - 1)];
}

std::string_view CatalogueWindowState::GetScoreText(ItemRef item) const {
    const ItemState& state = At(item);
    return {state.scoreText.data(), state.scoreTextLength};
}

void CatalogueWindowState::SetScoreText(ItemRef item, std::string_view text) {
    ItemState& state = At(item);
    const std::size_t length = std::min(text.size(), kScoreTextCapacity);
    std::copy_n(text.data(), length, state.scoreText.data());
    state.scoreTextLength = static_cast<std::uint8_t>(length);
}

void CatalogueWindowState::MarkTicked(ItemRef item) {
    At(item).ticked = true;
}

void CatalogueWindowState::LockCategory(int category) {
    for (int row = 1; row <= kRowsPerCategory; ++row) {
        At({category, row}).enabled = false;
    }
}

bool CatalogueWindowState::IsTicked(ItemRef item) const {
    return At(item).ticked;
}

bool CatalogueWindowState::IsEnabled(ItemRef item) const {
    return At(item).enabled;
}

WindowInstance& WindowRegistry::Obtain(SecondaryWindow window) {
    Slot& slot = slots_[IndexOf(window)];
    if (slot.state == SlotState::Absent) {
        slot.instance.emplace();
        slot.instance->serial = nextSerial_++;
        if (HoldsCatalogue(window)) {
            slot.instance->catalogue.emplace(window);
        }
        slot.state = SlotState::Hidden;
        Notify(window, SlotChange::Created);
    }
    return *slot.instance;
}

void WindowRegistry::Show(SecondaryWindow window) {
    Obtain(window);
    Slot& slot = slots_[IndexOf(window)];
    if (slot.state == SlotState::Shown) {
        Notify(window, SlotChange::Raised);
        return;
    }
    slot.state = SlotState::Shown;
    Notify(window, SlotChange::Shown);
}

void WindowRegistry::Discard(SecondaryWindow window) {
    Slot& slot = slots_[IndexOf(window)];
    if (slot.state == SlotState::Absent) {
        return;
    }
    // The layer is told first, while the instance still exists, so that it can let go of the
    // state its window shows before the state is destroyed.
    Notify(window, SlotChange::Discarded);
    slot.instance.reset();
    slot.state = SlotState::Absent;
}

SlotState WindowRegistry::StateOf(SecondaryWindow window) const {
    return slots_[IndexOf(window)].state;
}

WindowInstance* WindowRegistry::Find(SecondaryWindow window) {
    auto& instance = slots_[IndexOf(window)].instance;
    return instance ? &*instance : nullptr;
}

const WindowInstance* WindowRegistry::Find(SecondaryWindow window) const {
    const auto& instance = slots_[IndexOf(window)].instance;
    return instance ? &*instance : nullptr;
}

void WindowRegistry::Notify(SecondaryWindow window, SlotChange change) {
    if (observer_ != nullptr) {
        observer_->SlotChanged(window, change);
    }
}

}  // namespace kvarcelot
