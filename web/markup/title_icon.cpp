#include "title_icon.h"

#include <string>

#include "designs/icons.h"

namespace kvarcelot::web {

std::string_view MainWindowIconFile() {
    return designs::TitleIconOf(designs::IconDrawing::MainWindow)->file;
}

std::string IconSourceSet(std::string_view iconFile) {
    if (iconFile != MainWindowIconFile()) {
        return {};
    }
    return std::string(iconFile) + " 1x, " + std::string(FineTitleIcon().file) + " 2x";
}

}  // namespace kvarcelot::web
