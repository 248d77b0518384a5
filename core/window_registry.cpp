#include "window_registry.h"

#include <algorithm>

#include "catalogue.h"
#include "misuse.h"

namespace kvarcelot {

namespace {
constexpr ItemRef kDefaultScoredItem{1, 1};
constexpr std::string_view kDefaultScoreText = "10";

// The form's type names only the catalogue windows; a number forced into it names none.
std::span<const int> CategoriesOf(CatalogueForm form) {
    const std::span<const int> categories = Catalogue::CategoriesOf(AsSecondaryWindow(form));
    if (categories.empty()) {
        RefuseMisuse("CatalogueWindowState", "no catalogue window has the number %d",
                     static_cast<int>(form));
    }
    return categories;
}
}  // namespace

CatalogueWindowState::CatalogueWindowState(CatalogueForm form)
    : form_(form),
      firstCategory_(CategoriesOf(form).front()),
      lastCategory_(CategoriesOf(form).back()) {
    if (Covers(kDefaultScoredItem)) {
        SetScoreText(kDefaultScoredItem, kDefaultScoreText);
    }
}

bool CatalogueWindowState::Covers(ItemRef item) const {
    return item.category >= firstCategory_ && item.category <= lastCategory_ && item.row >= 1 &&
           item.row <= kRowsPerCategory;
}

std::size_t CatalogueWindowState::ItemIndex(ItemRef item, const char* operation) const {
    if (!Covers(item)) {
        RefuseMisuse(operation, "the item (category %d, row %d) is not in this window",
                     item.category, item.row);
    }
    return ItemIndexFrom(firstCategory_, item);
}

CatalogueWindowState::ItemState& CatalogueWindowState::At(ItemRef item, const char* operation) {
    return items_[ItemIndex(item, operation)];
}

const CatalogueWindowState::ItemState& CatalogueWindowState::At(ItemRef item,
                                                                const char* operation) const {
    return items_[ItemIndex(item, operation)];
}

std::string_view CatalogueWindowState::GetScoreText(ItemRef item) const {
    const ItemState& state = At(item, "CatalogueWindowState::GetScoreText");
    return {state.scoreText.data(), state.scoreTextLength};
}

void CatalogueWindowState::SetScoreText(ItemRef item, std::string_view text) {
    ItemState& state = At(item, "CatalogueWindowState::SetScoreText");
    const std::size_t length = std::min(text.size(), state.scoreText.size());
    std::copy_n(text.data(), length, state.scoreText.data());
    state.scoreTextLength = static_cast<std::uint8_t>(length);
}

void CatalogueWindowState::MarkTicked(ItemRef item) {
    At(item, "CatalogueWindowState::MarkTicked").ticked = true;
}

void CatalogueWindowState::LockCategory(int category) {
    // The first row stands for the category: the message names the call, not a row of it.
    if (!Covers({category, 1})) {
        RefuseMisuse("CatalogueWindowState::LockCategory", "category %d is not in this window",
                     category);
    }
    for (int row = 1; row <= kRowsPerCategory; ++row) {
        At({category, row}, "CatalogueWindowState::LockCategory").enabled = false;
    }
}

bool CatalogueWindowState::IsTicked(ItemRef item) const {
    return At(item, "CatalogueWindowState::IsTicked").ticked;
}

bool CatalogueWindowState::IsEnabled(ItemRef item) const {
    return At(item, "CatalogueWindowState::IsEnabled").enabled;
}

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
        RefuseMisuse(operation, "no secondary window has the number %d", index);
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
        Notify(window, SlotChange::Created);
    }
    return *slot.instance;
}

void WindowRegistry::Show(SecondaryWindow window) {
    Obtain(window);
    Slot& slot = SlotOf(window, "WindowRegistry::Show");
    if (slot.state == SlotState::Shown) {
        Notify(window, SlotChange::Raised);
        return;
    }
    slot.state = SlotState::Shown;
    Notify(window, SlotChange::Shown);
}

void WindowRegistry::Discard(SecondaryWindow window) {
    Slot& slot = SlotOf(window, "WindowRegistry::Discard");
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
    return SlotOf(window, "WindowRegistry::StateOf").state;
}

WindowInstance* WindowRegistry::Find(SecondaryWindow window) {
    auto& instance = SlotOf(window, "WindowRegistry::Find").instance;
    return instance ? &*instance : nullptr;
}

const WindowInstance* WindowRegistry::Find(SecondaryWindow window) const {
    const auto& instance = SlotOf(window, "WindowRegistry::Find").instance;
    return instance ? &*instance : nullptr;
}

void WindowRegistry::Notify(SecondaryWindow window, SlotChange change) {
    if (observer_ != nullptr) {
        observer_->SlotChanged(window, change);
    }
}

}  // namespace kvarcelot
