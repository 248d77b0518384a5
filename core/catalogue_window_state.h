#pragma once

#include <array>
#include <optional>

#include "catalogue.h"
#include "item_ref.h"
#include "score.h"
#include "secondary_window.h"

namespace kvarcelot {

struct RecordsAccess;

// A new catalogue window carries one score before any level has written its own: 10 for the
// first monitor, and no score for any other item. A window that is closed and opened again during a
// level starts from this, not from the level's scores.
inline constexpr ItemRef kNewWindowScoredItem{kMonitorCategory, 1};
inline constexpr Score kNewWindowScore = 10;

// The item state of one catalogue window instance: the equipment window covers categories 1
// to 4, the system unit categories 5 to 10. Ticks only ever go on and locks only ever close; a new
// instance starts afresh. Every operation takes only items of its own window's categories; any
// other item (or category) ends the program with a message (misuse.h).
class CatalogueWindowState {
  public:
    // Only a catalogue window (IsCatalogueWindow) has one; any other ends the program.
    explicit CatalogueWindowState(SecondaryWindow window);

    SecondaryWindow Window() const { return window_; }
    // Whether the item is one of this window's: the only items the operations below accept.
    bool Covers(ItemRef item) const;

    // The item's score, or none: a new window has none but for kNewWindowScoredItem, and a
    // tick on an item with none adds nothing.
    std::optional<Score> GetScore(ItemRef item) const;
    void SetScore(ItemRef item, Score score);
    // A player's tick: an open box not yet ticked is ticked and its category locked. Says
    // whether it was; any other box is left as it is.
    bool Tick(ItemRef item);
    bool IsTicked(ItemRef item) const;
    bool IsEnabled(ItemRef item) const;

  private:
    // Every box of the category closed; a tick does it, and tests without one
    // (records_access.h).
    void LockCategory(int category);

    struct ItemState {
        std::optional<Score> score;
        bool ticked = false;
        bool enabled = true;
    };
    // Room for the window with the most categories, so that every state has one size and
    // allocates nothing; the equipment window leaves the rest unused.
    static constexpr int kMaxItems = kMostCategoriesInAWindow * kRowsPerCategory;

    // The item's state; an item of another window is refused in the name of `operation`.
    ItemState& At(ItemRef item, const char* operation);
    const ItemState& At(ItemRef item, const char* operation) const;
    std::size_t ItemIndex(ItemRef item, const char* operation) const;

    SecondaryWindow window_;
    // The window's categories are one run of numbers (core/catalogue.cpp makes sure).
    int firstCategory_;
    int lastCategory_;
    std::array<ItemState, kMaxItems> items_;

    friend struct RecordsAccess;
};

}  // namespace kvarcelot
