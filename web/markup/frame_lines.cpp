/*
 * Turns each frame line of a window's design into a pixel rectangle, keeping the designs' order.
 */
#include "frame_lines.h"

#include <algorithm>

#include "designs/catalogue_windows.h"

namespace kvarcelot::web {

std::vector<PixelRect> FrameLineRects(SecondaryWindow window) {
    std::vector<PixelRect> rects;
    for (const designs::TwipLine& line : designs::FrameLinesOf(window)) {
        const int left = Px(std::min(line.x1, line.x2));
        const int right = Px(std::max(line.x1, line.x2));
        const int top = Px(std::min(line.y1, line.y2));
        const int bottom = Px(std::max(line.y1, line.y2));
        // The added 1 counts the end pixel: a level line with top and bottom both 20 gets height
        // 1.
        rects.push_back({left, top, right - left + 1, bottom - top + 1});
    }
    return rects;
}

}  // namespace kvarcelot::web
