/*
 * Picks the main window's icon, pairs it with its double-size file, and turns the designs' frame
 * lines into pixel rectangles.
 */
#include "design_source.h"

#include <algorithm>
#include <string>

#include "designs/assets.h"
#include "designs/catalogue_windows.h"
#include "page_icons.h"

namespace kvarcelot::web {

std::string_view MainIconFile() {
    return designs::MainIconFiles().front();
}

std::string IconSourceSet(std::string_view iconFile) {
    if (iconFile != MainIconFile()) {
        return {};
    }
    for (const PageIcon& icon : kPageIcons) {
        if (icon.use == IconUse::Tab) {
            // The first Tab entry decides; with the table as it stands, the second part reads
            // icons/main-window-32.png 2x.
            return std::string(iconFile) + " 1x, " + std::string(icon.file) + " 2x";
        }
    }
    return {};
}

std::vector<PixelRect> FrameLineRects(CatalogueForm form) {
    std::vector<PixelRect> rects;
    for (const designs::TwipLine& line : designs::FrameLinesOf(form)) {
        // Sorted because a line may be given from either end; unsorted, one running from right to
        // left could get a negative width.
        const int left = Px(std::min(line.x1, line.x2));
        const int right = Px(std::max(line.x1, line.x2));
        const int top = Px(std::min(line.y1, line.y2));
        const int bottom = Px(std::max(line.y1, line.y2));
        rects.push_back({left, top, right - left + 1, bottom - top + 1});
    }
    return rects;
}

}  // namespace kvarcelot::web
