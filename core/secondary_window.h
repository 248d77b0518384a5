#pragma once

#include <array>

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

// The two secondary windows that show the catalogue, "Оборудование" and "Системный блок", in
// the order the quiz writes them; only these own a CatalogueWindowState.
inline constexpr std::array kCatalogueWindows{SecondaryWindow::Equipment,
                                              SecondaryWindow::SystemUnit};

constexpr bool IsCatalogueWindow(SecondaryWindow window) {
    for (SecondaryWindow catalogue : kCatalogueWindows) {
        if (catalogue == window) {
            return true;
        }
    }
    return false;
}

}  // namespace kvarcelot
