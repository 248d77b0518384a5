#pragma once

#include <array>
#include <cstddef>

namespace kvarcelot {

inline constexpr int kCategoryCount = 10;
inline constexpr int kRowsPerCategory = 10;
inline constexpr int kItemCount = kCategoryCount * kRowsPerCategory;

// One product of the catalogue: category 1 to 10, row 1 to 10 within it.
struct ItemRef {
    int category = 1;
    int row = 1;

    friend constexpr bool operator==(ItemRef, ItemRef) = default;
};

constexpr bool IsCategory(int category) {
    return category >= 1 && category <= kCategoryCount;
}

// Whether the reference names a product at all, in either window.
constexpr bool IsItem(ItemRef item) {
    return IsCategory(item.category) && item.row >= 1 && item.row <= kRowsPerCategory;
}

// Where the item stands in a table of the rows of consecutive categories, from `firstCategory`
// on: category after category, each in its row order. The item must be one of the table's.
constexpr std::size_t ItemIndexFrom(int firstCategory, ItemRef item) {
    return static_cast<std::size_t>(item.category - firstCategory) * kRowsPerCategory +
           static_cast<std::size_t>(item.row - 1);
}

}  // namespace kvarcelot
