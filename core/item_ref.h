#pragma once

#include <array>
#include <cstddef>
#include <optional>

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

// The four secondary windows: the two catalogue windows, Help and About. The main window lives
// outside the registry.
enum class SecondaryWindow { Equipment, SystemUnit, Help, About };
inline constexpr std::array kSecondaryWindows{SecondaryWindow::Equipment,
                                              SecondaryWindow::SystemUnit, SecondaryWindow::Help,
                                              SecondaryWindow::About};
inline constexpr int kSecondaryWindowCount = static_cast<int>(kSecondaryWindows.size());

constexpr int IndexOf(SecondaryWindow window) {
    return static_cast<int>(window);
}

// The two secondary windows that show the catalogue, "Оборудование" and "Системный блок"; only
// these own a CatalogueWindowState, and this type names no other window. Each has the number
// of its secondary window, so that turning one into the other reads no table.
enum class CatalogueForm {
    Equipment = IndexOf(SecondaryWindow::Equipment),
    SystemUnit = IndexOf(SecondaryWindow::SystemUnit)
};
inline constexpr std::array kCatalogueForms{CatalogueForm::Equipment, CatalogueForm::SystemUnit};

constexpr SecondaryWindow AsSecondaryWindow(CatalogueForm form) {
    return static_cast<SecondaryWindow>(static_cast<int>(form));
}

// The catalogue form that is this window, if it is one.
constexpr std::optional<CatalogueForm> CatalogueFormOf(SecondaryWindow window) {
    for (CatalogueForm form : kCatalogueForms) {
        if (AsSecondaryWindow(form) == window) {
            return form;
        }
    }
    return std::nullopt;
}

}  // namespace kvarcelot
