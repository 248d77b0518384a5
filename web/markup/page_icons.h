#pragma once

#include <string_view>

namespace kvarcelot::web {

// Where the page names an icon.
enum class IconUse {
    Tab,       // the head's icon: the main window's icon at twice its size, for a browser tab
               // and the main window's title bar on a fine screen
    Touch,     // the head's touch icon
    Manifest,  // the manifest's, by which a browser installs the page
};

struct PageIcon {
    std::string_view file;  // in the site's folder
    int size;               // square, in pixels
    IconUse use;
    // A manifest icon's purpose: "any", or "maskable" for one drawn to be cut to any shape.
    std::string_view manifestPurpose = {};
};

// The page's own icons, beside the windows' (designs/assets.h), rendered by
// scripts/render-assets from the same drawings; the site's build copies each of them (it reads
// this table through tools/build_facts.cpp), and the page's head and manifest name them.
// clang-format off
inline constexpr PageIcon kPageIcons[] = {
    {"icons/main-window-32.png", 32, IconUse::Tab},
    {"icons/equipment-touch-180.png", 180, IconUse::Touch},
    {"icons/equipment-192.png", 192, IconUse::Manifest, "any"},
    {"icons/equipment-512.png", 512, IconUse::Manifest, "any"},
    {"icons/equipment-maskable-512.png", 512, IconUse::Manifest, "maskable"},
};
// clang-format on

}  // namespace kvarcelot::web
