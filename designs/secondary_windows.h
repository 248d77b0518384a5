#pragma once

#include <array>
#include <span>
#include <string_view>

#include "designs/main_window.h"
#include "designs/window_frame.h"
#include "secondary_window.h"

namespace kvarcelot::designs {

// How a front end builds a secondary window: the catalogue's rows of products, or one of the
// two windows of text (Help, About).
enum class WindowKind { Catalogue, Info };

// One secondary window: its design name, the main window's button that opens it (the quiz's
// OpenerOf), what kind of window it is, its frame and its icon's files (from the smallest size to
// the largest; see assets.h for where they are found).
struct SecondaryWindowDesign {
    SecondaryWindow window;
    std::string_view name;
    MainControl opener;
    WindowKind kind;
    WindowFrame frame;
    std::span<const std::string_view> iconFiles;
};

namespace secondary_windows_detail {
// Every icon comes in every size a desktop may ask for, 16 to 256 pixels; the first, designed
// at 16 pixels, is the one a window shows in its own corner. The equipment icon is also the
// program's own.
inline constexpr std::string_view kEquipmentIcon[] = {
    "icons/equipment-16.png",  "icons/equipment-24.png", "icons/equipment-32.png",
    "icons/equipment-48.png",  "icons/equipment-64.png", "icons/equipment-128.png",
    "icons/equipment-256.png",
};
inline constexpr std::string_view kSystemUnitIcon[] = {
    "icons/systemunit-16.png",  "icons/systemunit-24.png", "icons/systemunit-32.png",
    "icons/systemunit-48.png",  "icons/systemunit-64.png", "icons/systemunit-128.png",
    "icons/systemunit-256.png",
};
inline constexpr std::string_view kHelpIcon[] = {
    "icons/help-16.png", "icons/help-24.png",  "icons/help-32.png",  "icons/help-48.png",
    "icons/help-64.png", "icons/help-128.png", "icons/help-256.png",
};
inline constexpr std::string_view kAboutIcon[] = {
    "icons/about-16.png", "icons/about-24.png",  "icons/about-32.png",  "icons/about-48.png",
    "icons/about-64.png", "icons/about-128.png", "icons/about-256.png",
};

// A window bears the caption of the button that opens it; it is a catalogue window where the
// quiz keeps a catalogue state for it.
constexpr SecondaryWindowDesign Entry(SecondaryWindow window, std::string_view name,
                                      TwipRect client, DesignColour background,
                                      std::span<const std::string_view> iconFiles) {
    const MainControl opener = OpenerOf(window);
    const WindowKind kind = IsCatalogueWindow(window) ? WindowKind::Catalogue : WindowKind::Info;
    return {window,   name, opener, kind, {MainRowOf(opener).design.caption, client, background},
            iconFiles};
}
}  // namespace secondary_windows_detail

// Form2 to Form5, in the order of SecondaryWindow; each frame's client area is placed on the
// screen in twips.
inline constexpr std::array<SecondaryWindowDesign, kSecondaryWindowCount> kSecondaryWindowDesigns{{
    secondary_windows_detail::Entry(SecondaryWindow::Equipment, "Form2", {450, 4710, 11295, 4095},
                                    Rgb(0xFFFFFF), secondary_windows_detail::kEquipmentIcon),
    secondary_windows_detail::Entry(SecondaryWindow::SystemUnit, "Form3", {450, 2550, 11310, 6345},
                                    Rgb(0xFFFFFF), secondary_windows_detail::kSystemUnitIcon),
    secondary_windows_detail::Entry(SecondaryWindow::Help, "Form4", {255, 795, 11370, 8100},
                                    Rgb(0xFFFFFF), secondary_windows_detail::kHelpIcon),
    secondary_windows_detail::Entry(SecondaryWindow::About, "Form5", {2985, 4800, 5925, 3615},
                                    Rgb(0xC0C0FF), secondary_windows_detail::kAboutIcon),
}};

constexpr bool ListedInWindowOrder() {
    for (int i = 0; i < kSecondaryWindowCount; ++i) {
        if (IndexOf(kSecondaryWindowDesigns[static_cast<std::size_t>(i)].window) != i) {
            return false;
        }
    }
    return true;
}
static_assert(ListedInWindowOrder(), "one entry per secondary window, in its order");

constexpr const SecondaryWindowDesign& SecondaryWindowDesignOf(SecondaryWindow window) {
    return kSecondaryWindowDesigns[static_cast<std::size_t>(IndexOf(window))];
}

}  // namespace kvarcelot::designs
