/*
 * Answers questions about the window designs in the page's terms: names, title bar icon files and
 * frame lines in pixels. The names are copied once into a static list, and both name lookups
 * return views into it, so those views stay valid after the call.
 */
#include "design_source.h"

#include <algorithm>
#include <string>

#include "designs/assets.h"
#include "designs/catalogue_windows.h"
#include "designs/windows.h"

namespace kvarcelot::web {

namespace {

// Form1 to Form5, in that order; read once from the designs' walk over every window.
const std::vector<std::string>& WindowNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const designs::WindowDesign& window : designs::AllWindowDesigns()) {
            all.emplace_back(window.name);
        }
        return all;
    }();
    return names;
}

}  // namespace

std::string_view MainWindowName() {
    return WindowNames().front();
}

std::string_view WindowName(SecondaryWindow window) {
    // The main window holds place 0, so the secondary window with index 0 is found at place 1.
    return WindowNames()[static_cast<std::size_t>(IndexOf(window)) + 1];
}

std::string_view MainIconFile() {
    return designs::MainIconFiles().front();
}

std::string_view IconFile(SecondaryWindow window) {
    return designs::WindowIconFiles(window).front();
}

std::vector<PixelRect> FrameLineRects(SecondaryWindow window) {
    std::vector<PixelRect> rects;
    for (const designs::TwipLine& line : designs::FrameLinesOf(window)) {
        const int left = Px(std::min(line.x1, line.x2));
        const int right = Px(std::max(line.x1, line.x2));
        const int top = Px(std::min(line.y1, line.y2));
        const int bottom = Px(std::max(line.y1, line.y2));
        // Both end pixels count: from 10 to 14 is 5 wide, and an upright line, whose left equals
        // its right, is 1 wide.
        rects.push_back({left, top, right - left + 1, bottom - top + 1});
    }
    return rects;
}

}  // namespace kvarcelot::web
