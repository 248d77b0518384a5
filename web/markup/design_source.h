#pragma once

// What the page takes from the window designs beyond their tables, in the page's own terms.
#include <string>
#include <string_view>
#include <vector>

#include "design_types.h"
#include "secondary_window.h"

namespace kvarcelot::web {

// The icon the main window's title bar shows: the smallest of its icon files.
std::string_view MainIconFile();
// The title bar icon's files by the screen's pixels to the page's ("icons/main.png 1x, …"),
// where the page has the icon at twice its size; empty where it has not.
std::string IconSourceSet(std::string_view iconFile);

// The frame lines of a catalogue window as one-pixel rectangles in CSS pixels, each covering
// the pixels a desktop draws for the line, both ends included.
std::vector<PixelRect> FrameLineRects(CatalogueForm form);

}  // namespace kvarcelot::web
