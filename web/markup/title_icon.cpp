#include "title_icon.h"

#include <string>

#include "designs/assets.h"
#include "page_icons.h"

namespace kvarcelot::web {

std::string_view MainWindowIconFile() {
    return designs::MainWindowIconFiles().front();
}

std::string IconSourceSet(std::string_view iconFile) {
    if (iconFile != MainWindowIconFile()) {
        return {};
    }
    for (const PageIcon& icon : kPageIcons) {
        if (icon.use == IconUse::Tab) {
            return std::string(iconFile) + " 1x, " + std::string(icon.file) + " 2x";
        }
    }
    return {};
}

}  // namespace kvarcelot::web
