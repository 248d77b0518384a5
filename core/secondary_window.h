#pragma once

#include <array>

#include "main_window_state.h"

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

// The main window's button that opens each secondary window, in the order of SecondaryWindow. A
// press on it opens the window, or brings it to the front, once the press counts as any press
// does (the button shown and enabled).
struct WindowOpener {
    SecondaryWindow window;
    MainControl button;
};
inline constexpr std::array<WindowOpener, kSecondaryWindowCount> kWindowOpeners{{
    {SecondaryWindow::Equipment, MainControl::EquipmentButton},
    {SecondaryWindow::SystemUnit, MainControl::SystemUnitButton},
    {SecondaryWindow::Help, MainControl::HelpButton},
    {SecondaryWindow::About, MainControl::AboutButton},
}};

constexpr bool OpenersListedInWindowOrder() {
    for (int index = 0; index < kSecondaryWindowCount; ++index) {
        if (IndexOf(kWindowOpeners[index].window) != index) {
            return false;
        }
    }
    return true;
}
static_assert(OpenersListedInWindowOrder());

constexpr MainControl OpenerOf(SecondaryWindow window) {
    return kWindowOpeners[IndexOf(window)].button;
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
