#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "item_ref.h"
#include "secondary_window.h"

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

struct CategoryDefinition {
    int number;
    std::string_view caption;
    SecondaryWindow window;
};

// The categories, each at its number less one. They stand here rather than beside the products
// because a window's share of them sizes tables at compile time: a window's item state, a
// window's tab order.
inline constexpr std::array<CategoryDefinition, kCategoryCount> kCategories{{
    {1, "Мониторы", SecondaryWindow::Equipment},
    {2, "Принтеры", SecondaryWindow::Equipment},
    {3, "Клавиатуры", SecondaryWindow::Equipment},
    {4, "Модемы", SecondaryWindow::Equipment},
    {5, "Процессоры", SecondaryWindow::SystemUnit},
    {6, "Оперативная память", SecondaryWindow::SystemUnit},
    {7, "Материнские платы", SecondaryWindow::SystemUnit},
    {8, "Видеокарты", SecondaryWindow::SystemUnit},
    {9, "Жесткие диски", SecondaryWindow::SystemUnit},
    {10, "Сетевые карты", SecondaryWindow::SystemUnit},
}};

// The monitors, by the number that stands in kCategories: named where code picks one of their
// items (a new window's one score, the box a sample copies).
inline constexpr int kMonitorCategory = 1;

inline constexpr std::array<int, kCategoryCount> kCategoryNumbers = [] {
    std::array<int, kCategoryCount> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        numbers[i] = kCategories[i].number;
    }
    return numbers;
}();

namespace Catalogue {

const CategoryDefinition& Category(int number);
const CatalogueItem& Item(ItemRef item);
// Ascending: 1 to 4 for the equipment window, 5 to 10 for the system unit, none for the other
// windows. A window's categories stand together in the table (catalogue.cpp makes sure), so
// they are one run.
constexpr std::span<const int> CategoriesOf(SecondaryWindow window) {
    std::size_t first = 0;
    while (first < kCategories.size() && kCategories[first].window != window) {
        ++first;
    }
    std::size_t end = first;
    while (end < kCategories.size() && kCategories[end].window == window) {
        ++end;
    }
    return std::span<const int>(kCategoryNumbers).subspan(first, end - first);
}
SecondaryWindow WindowOf(int category);

}  // namespace Catalogue

// The most categories one catalogue window shows (the system unit's).
inline constexpr int kMostCategoriesInAWindow = [] {
    std::size_t most = 0;
    for (SecondaryWindow window : kCatalogueWindows) {
        most = std::max(most, Catalogue::CategoriesOf(window).size());
    }
    return static_cast<int>(most);
}();

}  // namespace kvarcelot
