/*
 * Holds the scores, ticks and enabled flags of one catalogue window in a flat array, category
 * after category and row by row. The public operations on an item reach their slot through At and
 * ItemIndex, which check Covers before indexing. QuizController calls Tick first and reads the
 * score only when that returns true.
 */
#include "catalogue_window_state.h"

#include <span>

#include "misuse.h"

namespace kvarcelot {

namespace {
// The constructor takes front() and back() of this span, which are undefined on an empty one, so a
// window without categories is refused here first.
std::span<const int> CategoriesOf(SecondaryWindow window) {
    const std::span<const int> categories = Catalogue::CategoriesOf(window);
    if (categories.empty()) {
        RefuseMisuse("CatalogueWindowState", "window ", IndexOf(window), " shows no catalogue");
    }
    return categories;
}
}  // namespace

CatalogueWindowState::CatalogueWindowState(SecondaryWindow window)
    : window_(window),
      firstCategory_(CategoriesOf(window).front()),
      lastCategory_(CategoriesOf(window).back()) {
    // True only for the window that covers category 1; the system unit starts at 5 and keeps every
    // score empty.
    if (Covers(kNewWindowScoredItem)) {
        SetScore(kNewWindowScoredItem, kNewWindowScore);
    }
}

bool CatalogueWindowState::Covers(ItemRef item) const {
    // The row needs its own check: in a window starting at 5, {5, 11} would otherwise land on
    // index 10, the slot of {6, 1}.
    return item.category >= firstCategory_ && item.category <= lastCategory_ && item.row >= 1 &&
           item.row <= kRowsPerCategory;
}

std::size_t CatalogueWindowState::ItemIndex(ItemRef item, const char* operation) const {
    if (!Covers(item)) {
        RefuseMisuse(operation, "the item (category ", item.category, ", row ", item.row,
                     ") is not in this window");
    }
    // With firstCategory_ 5, item {7, 3} gives (7 - 5) * 10 + 2 = 22.
    return ItemIndexFrom(firstCategory_, item);
}

CatalogueWindowState::ItemState& CatalogueWindowState::At(ItemRef item, const char* operation) {
    return items_[ItemIndex(item, operation)];
}

const CatalogueWindowState::ItemState& CatalogueWindowState::At(ItemRef item,
                                                                const char* operation) const {
    return items_[ItemIndex(item, operation)];
}

std::optional<Score> CatalogueWindowState::GetScore(ItemRef item) const {
    return At(item, "CatalogueWindowState::GetScore").score;
}

void CatalogueWindowState::SetScore(ItemRef item, Score score) {
    At(item, "CatalogueWindowState::SetScore").score = score;
}

void CatalogueWindowState::LockCategory(int category) {
    // The first row stands for the category: the message names the call, not a row of it.
    if (!Covers({category, 1})) {
        RefuseMisuse("CatalogueWindowState::LockCategory", "category ", category,
                     " is not in this window");
    }
    // The category's rows stand together, from its first row on.
    const std::span<ItemState, kRowsPerCategory> rows(
        items_.data() + ItemIndexFrom(firstCategory_, {category, 1}), kRowsPerCategory);
    // Only enabled changes, so a ticked row still reads as ticked and scores stay readable.
    for (ItemState& row : rows) {
        row.enabled = false;
    }
}

bool CatalogueWindowState::Tick(ItemRef item) {
    ItemState& state = At(item, "CatalogueWindowState::Tick");
    // After one tick the whole category is disabled, so a second pick in it returns false and adds
    // no score.
    if (!state.enabled || state.ticked) {
        return false;
    }
    state.ticked = true;
    LockCategory(item.category);
    return true;
}

bool CatalogueWindowState::IsTicked(ItemRef item) const {
    return At(item, "CatalogueWindowState::IsTicked").ticked;
}

bool CatalogueWindowState::IsEnabled(ItemRef item) const {
    return At(item, "CatalogueWindowState::IsEnabled").enabled;
}

}  // namespace kvarcelot
