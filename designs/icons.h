#pragma once

// Every icon file of the program and the page, by drawing and size: the desktop gives each
// window its drawing's window icons, the page shows the same in its title bars and names the
// rest in its head and manifest, and the site's build copies them (it reads this table through
// tools/build_facts.cpp). Header only, so that the build's own tool can read it unlinked.
#include <cstddef>
#include <span>
#include <string_view>

namespace kvarcelot::designs {

// The icons' drawings, rendered by scripts/render-assets: one for each window (the secondary
// windows name theirs in secondary_windows.h); the equipment window's is also the program's own.
enum class IconDrawing { MainWindow, Equipment, SystemUnit, Help, About };
inline constexpr IconDrawing kProgramIcon = IconDrawing::Equipment;

// Where an icon file is shown.
enum class IconUse {
    Window,    // a window's icon, in one of the sizes a desktop may ask for
    Touch,     // the page head's touch icon
    Manifest,  // the page manifest's, by which a browser installs the page
};

struct IconFile {
    IconDrawing drawing;
    int size;               // square, in pixels
    std::string_view file;  // from the assets' root (assets.h)
    IconUse use = IconUse::Window;
    // A manifest icon's purpose: "any", or "maskable" for one drawn to be cut to any shape.
    std::string_view manifestPurpose = {};
};

// Each drawing's window icons together, from the smallest size to the largest: every size a
// desktop may ask for, 16 to 256 pixels; the first, designed at 16 pixels, is the one a window
// shows in its own corner.
// clang-format off
inline constexpr IconFile kIconFiles[] = {
    {IconDrawing::MainWindow, 16, "icons/main-window-16.png"},
    {IconDrawing::MainWindow, 24, "icons/main-window-24.png"},
    {IconDrawing::MainWindow, 32, "icons/main-window-32.png"},
    {IconDrawing::MainWindow, 48, "icons/main-window-48.png"},
    {IconDrawing::MainWindow, 64, "icons/main-window-64.png"},
    {IconDrawing::MainWindow, 128, "icons/main-window-128.png"},
    {IconDrawing::MainWindow, 256, "icons/main-window-256.png"},
    {IconDrawing::Equipment, 16, "icons/equipment-16.png"},
    {IconDrawing::Equipment, 24, "icons/equipment-24.png"},
    {IconDrawing::Equipment, 32, "icons/equipment-32.png"},
    {IconDrawing::Equipment, 48, "icons/equipment-48.png"},
    {IconDrawing::Equipment, 64, "icons/equipment-64.png"},
    {IconDrawing::Equipment, 128, "icons/equipment-128.png"},
    {IconDrawing::Equipment, 256, "icons/equipment-256.png"},
    {IconDrawing::Equipment, 180, "icons/equipment-touch-180.png", IconUse::Touch},
    {IconDrawing::Equipment, 192, "icons/equipment-192.png", IconUse::Manifest, "any"},
    {IconDrawing::Equipment, 512, "icons/equipment-512.png", IconUse::Manifest, "any"},
    {IconDrawing::Equipment, 512, "icons/equipment-maskable-512.png", IconUse::Manifest, "maskable"},
    {IconDrawing::SystemUnit, 16, "icons/systemunit-16.png"},
    {IconDrawing::SystemUnit, 24, "icons/systemunit-24.png"},
    {IconDrawing::SystemUnit, 32, "icons/systemunit-32.png"},
    {IconDrawing::SystemUnit, 48, "icons/systemunit-48.png"},
    {IconDrawing::SystemUnit, 64, "icons/systemunit-64.png"},
    {IconDrawing::SystemUnit, 128, "icons/systemunit-128.png"},
    {IconDrawing::SystemUnit, 256, "icons/systemunit-256.png"},
    {IconDrawing::Help, 16, "icons/help-16.png"},
    {IconDrawing::Help, 24, "icons/help-24.png"},
    {IconDrawing::Help, 32, "icons/help-32.png"},
    {IconDrawing::Help, 48, "icons/help-48.png"},
    {IconDrawing::Help, 64, "icons/help-64.png"},
    {IconDrawing::Help, 128, "icons/help-128.png"},
    {IconDrawing::Help, 256, "icons/help-256.png"},
    {IconDrawing::About, 16, "icons/about-16.png"},
    {IconDrawing::About, 24, "icons/about-24.png"},
    {IconDrawing::About, 32, "icons/about-32.png"},
    {IconDrawing::About, 48, "icons/about-48.png"},
    {IconDrawing::About, 64, "icons/about-64.png"},
    {IconDrawing::About, 128, "icons/about-128.png"},
    {IconDrawing::About, 256, "icons/about-256.png"},
};
// clang-format on

// A drawing's window icons, from the smallest to the largest.
constexpr std::span<const IconFile> WindowIconsOf(IconDrawing drawing) {
    std::size_t first = 0;
    while (first < std::size(kIconFiles) &&
           (kIconFiles[first].drawing != drawing || kIconFiles[first].use != IconUse::Window)) {
        ++first;
    }
    std::size_t end = first;
    while (end < std::size(kIconFiles) && kIconFiles[end].drawing == drawing &&
           kIconFiles[end].use == IconUse::Window) {
        ++end;
    }
    return std::span<const IconFile>(kIconFiles).subspan(first, end - first);
}

// The icon a window's title bar shows on a screen of `scale` pixels to the design's: its
// smallest window icon's drawing at that many times the size, where there is one; else null.
constexpr const IconFile* TitleIconOf(IconDrawing drawing, int scale = 1) {
    const std::span<const IconFile> icons = WindowIconsOf(drawing);
    for (const IconFile& icon : icons) {
        if (icon.size == scale * icons.front().size) {
            return &icon;
        }
    }
    return nullptr;
}

namespace icons_detail {
// A window icon's file is named for its size ("icons/help-24.png"), and the span above holds
// each drawing's window icons only if they stand together, the sizes rising.
constexpr bool NamedForItsSize(const IconFile& icon) {
    char digits[12] = {};
    int count = 0;
    for (int size = icon.size; size > 0; size /= 10) {
        digits[count++] = static_cast<char>('0' + size % 10);
    }
    std::string_view tail = ".png";
    if (!icon.file.ends_with(tail)) {
        return false;
    }
    std::string_view rest = icon.file.substr(0, icon.file.size() - tail.size());
    for (int i = 0; i < count; ++i) {
        if (rest.empty() || rest.back() != digits[i]) {
            return false;
        }
        rest.remove_suffix(1);
    }
    return rest.ends_with('-');
}

constexpr bool WindowIconsStandTogetherRising() {
    std::size_t windowIcons = 0;
    for (IconDrawing drawing : {IconDrawing::MainWindow, IconDrawing::Equipment,
                                IconDrawing::SystemUnit, IconDrawing::Help, IconDrawing::About}) {
        const std::span<const IconFile> icons = WindowIconsOf(drawing);
        if (icons.empty()) {
            return false;
        }
        for (std::size_t i = 0; i < icons.size(); ++i) {
            if (!NamedForItsSize(icons[i]) || (i > 0 && icons[i].size <= icons[i - 1].size)) {
                return false;
            }
        }
        windowIcons += icons.size();
    }
    std::size_t listed = 0;
    for (const IconFile& icon : kIconFiles) {
        listed += icon.use == IconUse::Window ? 1 : 0;
    }
    return windowIcons == listed;
}
}  // namespace icons_detail
static_assert(icons_detail::WindowIconsStandTogetherRising(),
              "each drawing's window icons together, named for their sizes, the sizes rising");

}  // namespace kvarcelot::designs
