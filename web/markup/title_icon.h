#pragma once

// The main window's title bar icon as the page names its files.
#include <string>
#include <string_view>

namespace kvarcelot::web {

// The icon the main window's title bar shows: the smallest of its icon files.
std::string_view MainWindowIconFile();
// The title bar icon's files by the screen's pixels to the page's ("icons/main-window-16.png 1x,
// …"), where the page has the icon at twice its size; empty where it has not.
std::string IconSourceSet(std::string_view iconFile);

}  // namespace kvarcelot::web
