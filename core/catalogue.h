#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "item_ref.h"

namespace kvarcelot {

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
