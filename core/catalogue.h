#pragma once

#include <algorithm>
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

// The categories, each at its number less one. They stand here rather than beside the products
// because a window's share of them sizes tables at compile time: a window's item state, a
// window's tab order.
inline constexpr std::array<Category, kCategoryCount> kCategories{{
    {1, "Мониторы", SecondaryWindow::Form2},
    {2, "Принтеры", SecondaryWindow::Form2},
    {3, "Клавиатуры", SecondaryWindow::Form2},
    {4, "Модемы", SecondaryWindow::Form2},
    {5, "Процессоры", SecondaryWindow::Form3},
    {6, "Оперативная память", SecondaryWindow::Form3},
    {7, "Материнские платы", SecondaryWindow::Form3},
    {8, "Видеокарты", SecondaryWindow::Form3},
    {9, "Жесткие диски", SecondaryWindow::Form3},
    {10, "Сетевые карты", SecondaryWindow::Form3},
}};

inline constexpr std::array<int, kCategoryCount> kCategoryNumbers = [] {
    std::array<int, kCategoryCount> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        numbers[i] = kCategories[i].number;
    }
    return numbers;
}();

class Catalogue {
  public:
    static const kvarcelot::Category& Category(int number);
    static const CatalogueItem& Item(ItemRef item);
    // Ascending: 1 to 4 for Form2, 5 to 10 for Form3, none for the other windows. A window's
    // categories stand together in the table (catalogue.cpp makes sure), so they are one run.
    static constexpr std::span<const int> CategoriesOf(SecondaryWindow window) {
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
    static SecondaryWindow WindowOf(int category);
};

// The most categories one catalogue window shows (the system unit's).
inline constexpr int kMostCategoriesInAWindow = [] {
    std::size_t most = 0;
    for (CatalogueForm form : kCatalogueForms) {
        most = std::max(most, Catalogue::CategoriesOf(AsSecondaryWindow(form)).size());
    }
    return static_cast<int>(most);
}();

}  // namespace kvarcelot
