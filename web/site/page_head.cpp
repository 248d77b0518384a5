// Prints what the site's files take from the quiz, its designs and the page's own texts, when
// the site is built (run under node):
//   kvarcelot_page_head head      the lines of index.html's <head>: the title the main window
//                                 opens with, the description, the page's icons, the manifest,
//                                 and the files the first frame needs, fetched while the module
//                                 starts;
//   kvarcelot_page_head body      the lines of its <body> before the desktop: what it shows
//                                 while the game loads, or without scripts;
//   kvarcelot_page_head manifest  the web app manifest, by which a browser installs the page as
//                                 a game of its own.
#include <cstdio>
#include <string>
#include <string_view>

#include "bundled_fonts.h"
#include "control_markup.h"
#include "css_text.h"
#include "designs/icons.h"
#include "designs/json_text.h"
#include "designs/main_window.h"
#include "designs/window_frame.h"
#include "page_looks.h"
#include "page_texts.h"
#include "title_icon.h"

namespace {

using namespace kvarcelot;
using designs::IconFile;
using web::Escaped;

void PrintLine(const std::string& line) {
    std::printf("%s\n", line.c_str());
}

std::string Sizes(const IconFile& icon) {
    return std::to_string(icon.size) + "x" + std::to_string(icon.size);
}

void PrintHead() {
    PrintLine("<title>" + Escaped(kMainWindowTitle) + "</title>");
    PrintLine("<meta name=\"description\" content=\"" + Escaped(web::kDescription) + "\">");
    PrintLine("<meta name=\"theme-color\" content=\"" + web::CssColour(web::kActiveTitleBottom) +
              "\">");
    // The tab shows the main window's icon, as its title bar does.
    for (const IconFile* icon :
         {designs::TitleIconOf(designs::IconDrawing::MainWindow), &web::FineTitleIcon()}) {
        PrintLine("<link rel=\"icon\" href=\"" + std::string(icon->file) + "\" sizes=\"" +
                  Sizes(*icon) + "\">");
    }
    for (const IconFile& icon : designs::kIconFiles) {
        if (icon.use == designs::IconUse::Touch) {
            PrintLine("<link rel=\"apple-touch-icon\" href=\"" + std::string(icon.file) +
                      "\" sizes=\"" + Sizes(icon) + "\">");
        }
    }
    PrintLine("<link rel=\"manifest\" href=\"manifest.webmanifest\">");
    for (const web::BundledFace& face : web::kBundledFaces) {
        PrintLine("<link rel=\"preload\" href=\"" + std::string(face.file) +
                  "\" as=\"font\" type=\"font/woff2\" crossorigin>");
    }
}

// A line that says what the page is doing or what it needs, inside the page's main landmark:
// the line about scripts only where they are off; the loading line until the game has built
// its main window (page.css); the line about WebAssembly, in one of its two forms, only where
// the loader finds it missing or the module failing (loader.js), kept until then in a template.
void PrintBody() {
    PrintLine("<noscript><p data-fallback>" + Escaped(web::kNoScriptLine) + "</p></noscript>");
    PrintLine("<p data-loading-line role=\"status\"><span>" + Escaped(web::kLoadingLine) +
              "</span> <progress aria-label=\"" + Escaped(web::kLoadingLine) +
              "\"></progress></p>");
    PrintLine("<template data-line=\"no-webassembly\"><p data-fallback role=\"alert\">" +
              Escaped(web::kNoWebAssemblyLine) + "</p></template>");
    PrintLine("<template data-line=\"module-failed\"><p data-fallback role=\"alert\">" +
              Escaped(web::kModuleFailedLine) + "</p></template>");
    // The game's title as the page's one heading of the first level, for a screen reader; the
    // main window's title bar shows it.
    PrintLine("<h1 data-title>" + Escaped(kMainWindowTitle) + "</h1>");
    // Shown by the style sheet on a screen held upright, from the first frame.
    PrintLine("<p data-turn-hint>" + Escaped(web::kTurnHint) + "</p>");
}

void PrintManifest() {
    using designs::JsonString;
    std::string icon_list;
    for (const IconFile& icon : designs::kIconFiles) {
        if (icon.use != designs::IconUse::Manifest) {
            continue;
        }
        icon_list +=
            std::string(icon_list.empty() ? "" : ",") + "\n    {\"src\": " + JsonString(icon.file) +
            ", \"sizes\": " + JsonString(Sizes(icon)) +
            ", \"type\": \"image/png\", \"purpose\": " + JsonString(icon.manifestPurpose) + "}";
    }
    // Opened from the page's own folder, wherever the site is put; the splash screen and the
    // frame around the page in the main window's colours: its face and its title bar.
    const std::uint32_t face =
        designs::ResolveRgb(designs::kMainFrame.background, web::StandardRole::WindowFace);
    PrintLine("{");
    PrintLine("  \"name\": " + JsonString(kMainWindowTitle) + ",");
    PrintLine("  \"short_name\": " + JsonString(web::kShortName) + ",");
    PrintLine("  \"description\": " + JsonString(web::kDescription) + ",");
    PrintLine("  \"lang\": \"ru\",");
    PrintLine("  \"dir\": \"ltr\",");
    PrintLine("  \"id\": \"./\",");
    PrintLine("  \"start_url\": \"./\",");
    PrintLine("  \"scope\": \"./\",");
    PrintLine("  \"display\": \"standalone\",");
    PrintLine("  \"background_color\": " + JsonString(web::CssColour(face)) + ",");
    PrintLine("  \"theme_color\": " + JsonString(web::CssColour(web::kActiveTitleBottom)) + ",");
    PrintLine("  \"categories\": [\"games\", \"education\"],");
    PrintLine("  \"icons\": [" + icon_list + "\n  ]");
    PrintLine("}");
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view what = argc > 1 ? argv[1] : "";
    if (what == "head") {
        PrintHead();
    } else if (what == "body") {
        PrintBody();
    } else if (what == "manifest") {
        PrintManifest();
    } else {
        std::fprintf(stderr, "usage: kvarcelot_page_head head|body|manifest\n");
        return 2;
    }
    return 0;
}
