#pragma once

#include <array>
#include <span>
#include <string_view>

#include "designs/icons.h"
#include "designs/main_window.h"
#include "designs/window_frame.h"
#include "secondary_window.h"

namespace kvarcelot::designs {

// How a front end builds a secondary window: the catalogue's rows of products, or one of the
// two windows of text (Help, About).
enum class WindowKind { Catalogue, Info };

// One secondary window: its design name, the main window's button that opens it (the quiz's
// OpenerOf), what kind of window it is, its frame, its icon's drawing (its files by size in
// icons.h: WindowIconsOf) and the file its title bar shows. The file is worked out here, once,
// so that a front end that shows only that one (the page) holds none of the others.
struct SecondaryWindowDesign {
    SecondaryWindow window;
    std::string_view name;
    MainControl opener;
    WindowKind kind;
    WindowFrame frame;
    IconDrawing icon;
    std::string_view titleIcon;
};

namespace secondary_windows_detail {
// A window bears the caption of the button that opens it; it is a catalogue window where the
// quiz keeps a catalogue state for it.
constexpr SecondaryWindowDesign Entry(SecondaryWindow window, std::string_view name,
                                      TwipRect client, DesignColour background, IconDrawing icon) {
    const MainControl opener = OpenerOf(window);
    const WindowKind kind = IsCatalogueWindow(window) ? WindowKind::Catalogue : WindowKind::Info;
    return {window,
            name,
            opener,
            kind,
            {MainRowOf(opener).design.caption, client, background},
            icon,
            TitleIconOf(icon)->file};
}
}  // namespace secondary_windows_detail

// Form2 to Form5, in the order of SecondaryWindow; each frame's client area is placed on the
// screen in twips.
inline constexpr std::array<SecondaryWindowDesign, kSecondaryWindowCount> kSecondaryWindowDesigns{{
    secondary_windows_detail::Entry(SecondaryWindow::Equipment, "Form2", {450, 4710, 11295, 4095},
                                    Rgb(0xFFFFFF), IconDrawing::Equipment),
    secondary_windows_detail::Entry(SecondaryWindow::SystemUnit, "Form3", {450, 2550, 11310, 6345},
                                    Rgb(0xFFFFFF), IconDrawing::SystemUnit),
    secondary_windows_detail::Entry(SecondaryWindow::Help, "Form4", {255, 795, 11370, 8100},
                                    Rgb(0xFFFFFF), IconDrawing::Help),
    secondary_windows_detail::Entry(SecondaryWindow::About, "Form5", {2985, 4800, 5925, 3615},
                                    Rgb(0xC0C0FF), IconDrawing::About),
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
