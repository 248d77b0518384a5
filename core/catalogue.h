#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "item_ref.h"

namespace kvarcelot {

// Where a category stands in its window: the upper band has four one-column frames, the lower
// band of the system-unit window two frames of two columns each.
enum class Band { Upper, Lower };

struct CategoryPlace {
    Band band;
    int firstColumn;  // 1 to 4
    int columnCount;  // 1 in the upper band, 2 in the lower
};

inline constexpr int kMaxListLines = 6;

struct CatalogueItem {
    ItemRef ref;
    std::string_view brandText;  // trailing blanks are part of it
    // The drop-down list, in order; the slots after the last line stay empty, as no line is.
    std::array<std::string_view, kMaxListLines> lines;

    constexpr std::span<const std::string_view> listLines() const {
        std::size_t count = 0;
        while (count < lines.size() && !lines[count].empty()) {
            ++count;
        }
        return {lines.data(), count};
    }
};

struct Category {
    int number;
    std::string_view caption;
    SecondaryWindow window;
    CategoryPlace place;
};

class Catalogue {
  public:
    static const kvarcelot::Category& Category(int number);
    static const CatalogueItem& Item(ItemRef item);
    // Ascending: 1 to 4 for Form2, 5 to 10 for Form3.
    static std::span<const int> CategoriesOf(SecondaryWindow window);
    static SecondaryWindow WindowOf(int category);
};

}  // namespace kvarcelot
