#pragma once

#include <string_view>

namespace kvarcelot::web {

// The page's own icons, beside the windows' (designs/assets.h), rendered by
// scripts/render-assets from the same drawings; the site's build copies each of them
// (web/CMakeLists.txt reads this table), and the page's head and manifest name them.
struct PageIcon {
    std::string_view file;  // in the site's folder
    int size;               // square, in pixels
    // "tab": the main window's icon at twice its size, for a browser tab and the main window's
    // title bar on a fine screen; "touch": the touch icon; "any" or "maskable": the program's
    // own icon for the manifest, by which a browser installs the page.
    std::string_view purpose;
};

// clang-format off
inline constexpr PageIcon kPageIcons[] = {
    {"icons/main-32.png", 32, "tab"},
    {"icons/equipment-touch-180.png", 180, "touch"},
    {"icons/equipment-192.png", 192, "any"},
    {"icons/equipment-512.png", 512, "any"},
    {"icons/equipment-maskable-512.png", 512, "maskable"},
};
// clang-format on

}  // namespace kvarcelot::web
