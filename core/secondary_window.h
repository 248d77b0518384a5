#pragma once

#include <array>
#include <optional>

namespace kvarcelot {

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
