// Prints, one a line, what the build must know of the sources before it can lay out its steps,
// so that the build reads them from the tables that own them instead of parsing C++:
//   build_facts title         the program's title: the main window's, which the quiz owns
//   build_facts page-icons    the icons the page shows beyond the desktop's resources
//                             (assets/assets.qrc), as the site names them
//   build_facts program-icon  the program's own icon in the sizes a desktop asks for, as
//                             "<size> <file>", for the desktop's icon theme
// Built and run with the machine's compiler while the build is configured (build_facts.cmake).
#include <cstdio>
#include <string>
#include <string_view>

#include "designs/icons.h"
#include "main_window_state.h"
#include "web/markup/title_icon.h"

namespace {

void PrintLine(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view fact = argc == 2 ? argv[1] : "";
    if (fact == "title") {
        PrintLine(kvarcelot::kMainWindowTitle);
    } else if (fact == "page-icons") {
        PrintLine(kvarcelot::web::FineTitleIcon().file);
        for (const kvarcelot::designs::IconFile& icon : kvarcelot::designs::kIconFiles) {
            if (icon.use != kvarcelot::designs::IconUse::Window) {
                PrintLine(icon.file);
            }
        }
    } else if (fact == "program-icon") {
        for (const kvarcelot::designs::IconFile& icon :
             kvarcelot::designs::WindowIconsOf(kvarcelot::designs::kProgramIcon)) {
            PrintLine(std::to_string(icon.size) + " " + std::string(icon.file));
        }
    } else {
        std::fputs("usage: build_facts title|page-icons|program-icon\n", stderr);
        return 2;
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
