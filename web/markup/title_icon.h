#pragma once

// The main window's title bar icon as the page names its files.
#include <string>
#include <string_view>

#include "designs/icons.h"

namespace kvarcelot::web {

// The main window's icon at twice its size, which the page shows in its title bar on a fine
// screen and in a browser tab; header only, for the build's own tool (tools/build_facts.cpp).
constexpr const designs::IconFile& FineTitleIcon() {
    return *designs::TitleIconOf(designs::IconDrawing::MainWindow, 2);
}
static_assert(designs::TitleIconOf(designs::IconDrawing::MainWindow, 2) != nullptr);

// The icon the main window's title bar shows: the smallest of its icon files.
std::string_view MainWindowIconFile();
// The title bar icon's files by the screen's pixels to the page's ("icons/main-window-16.png 1x,
// …"), where the page has the icon at twice its size; empty where it has not.
std::string IconSourceSet(std::string_view iconFile);

}  // namespace kvarcelot::web
