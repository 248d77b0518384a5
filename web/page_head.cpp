// Prints the lines of the page's <head> that come from the quiz and its designs, for the site's
// index.html: the title the main window opens with, the page's icon, and the files the first
// frame needs, fetched while the module starts. Run under node when the site is built.
#include <cstdio>
#include <string>
#include <string_view>

#include "bundled_fonts.h"
#include "designs/assets.h"
#include "main_window_state.h"

namespace {

void PrintLine(const std::string& line) {
    std::printf("%s\n", line.c_str());
}

}  // namespace

int main() {
    using namespace kvarcelot;
    PrintLine("<title>" + std::string(kMainWindowTitle) + "</title>");
    PrintLine("<link rel=\"icon\" href=\"" + std::string(designs::MainIconFiles().front()) + "\">");
    for (const web::BundledFace& face : web::kBundledFaces) {
        PrintLine("<link rel=\"preload\" href=\"" + std::string(face.file) +
                  "\" as=\"font\" type=\"font/woff2\" crossorigin>");
    }
    return 0;
}
