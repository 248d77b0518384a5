#include "title_icon.h"

#include <string>

#include "designs/icons.h"

namespace kvarcelot::web {

namespace {

// Worked out as the module is compiled, so that it holds these two names and no other icon's.
constexpr std::string_view kMainWindowIconFile =
    designs::TitleIconOf(designs::IconDrawing::MainWindow)->file;
constexpr std::string_view kFineTitleIconFile = FineTitleIcon().file;

}  // namespace

std::string_view MainWindowIconFile() {
    return kMainWindowIconFile;
}

std::string IconSourceSet(std::string_view iconFile) {
    if (iconFile != kMainWindowIconFile) {
        return {};
    }
    return std::string(iconFile) + " 1x, " + std::string(kFineTitleIconFile) + " 2x";
}

}  // namespace kvarcelot::web
