// Prints a part of the site that comes from the quiz and its designs, for the build to write
// into the site. Run under node when the site is built:
//   first-frame  the page's desktop as the module starts it, for index.html
//   style        the style rules from the designs, for page.css
//   characters   every character the windows can show in the design's font, once each, in
//                UTF-8: the bundled faces are cut to these
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "designed_css.h"
#include "designs/main_window.h"
#include "designs/windows.h"
#include "level_table.h"
#include "page_markup.h"
#include "page_texts.h"
#include "presentation/main_window_sync.h"
#include "quiz_controller.h"
#include "score_text.h"

namespace {

using namespace kvarcelot;

// Each character of UTF-8 text, as its own bytes: kept so, in byte order, which is the order
// of the code points. The texts are the program's own, so the text is well formed.
void AddCharacters(std::string_view text, std::set<std::string>& characters) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // Line breaks and other control characters draw nothing.
        if (lead >= 0x20) {
            characters.emplace(text.substr(i, length));
        }
        i += length;
    }
}

// Every caption the main window writes as the game goes, as its sync hands them over (the
// window's caption among them): the presses of every control, from every state they reach
// from the start, reach them all, so that a caption the quiz comes to write is cut with no list
// of them kept here. A tick only adds to the total, a number.
void AddWrittenCaptions(std::set<std::string>& characters) {
    struct Reached {
        QuizController controller;
        presentation::MainWindowSync sync;
    };
    const auto add = [&characters](const presentation::MainWindowWrites& writes) {
        for (const presentation::MainWindowWrites::Caption& caption : writes.captions) {
            AddCharacters(caption.text.value_or(""), characters);
        }
        AddCharacters(writes.windowCaption.value_or(""), characters);
    };
    // The states reached, by their controls' flags (a few thousand states share far fewer
    // sets of flags), each set compared whole.
    std::unordered_map<std::uint64_t, std::vector<MainWindowState>> seen;
    const auto firstSeen = [&seen](const MainWindowState& state) {
        std::uint64_t flags = 0;
        for (const ControlFlags& control : state.controls) {
            flags = flags << 2 | (control.visible ? 2 : 0) | (control.enabled ? 1 : 0);
        }
        std::vector<MainWindowState>& alike = seen[flags];
        if (std::find(alike.begin(), alike.end(), state) != alike.end()) {
            return false;
        }
        alike.push_back(state);
        return true;
    };
    std::vector<Reached> frontier(1);
    firstSeen(frontier.front().controller.State());
    add(frontier.front().sync.TakeWrites(frontier.front().controller.State()));
    while (!frontier.empty()) {
        std::vector<Reached> next;
        for (const Reached& from : frontier) {
            for (const designs::MainRow& row : designs::kMainRows) {
                Reached to = from;
                to.controller.Apply(PressInput(row.control));
                if (firstSeen(to.controller.State())) {
                    add(to.sync.TakeWrites(to.controller.State()));
                    next.push_back(std::move(to));
                }
            }
        }
        frontier = std::move(next);
    }
}

// What the windows show in the design's font: every window's caption and its controls' texts
// and list lines as they open, the captions the quiz writes later, the scores and the total,
// which may be any decimal number, and the page's hint to turn a phone. The page's other lines
// outside the windows are in the browser's face.
std::string QuizCharacters() {
    std::set<std::string> characters;
    for (const designs::WindowDesign& window : designs::AllWindowDesigns()) {
        AddCharacters(window.frame.caption, characters);
        for (const designs::PlacedControl& control : window.controls) {
            AddCharacters(control.caption, characters);
            AddCharacters(control.design.caption, characters);
            for (std::string_view line : control.design.lines) {
                AddCharacters(line, characters);
            }
        }
    }
    AddWrittenCaptions(characters);
    for (int level = 1; level <= kLevelCount; ++level) {
        for (int category = 1; category <= kCategoryCount; ++category) {
            for (int row = 1; row <= kRowsPerCategory; ++row) {
                AddCharacters(ScoreText(LevelTable::ScoreOf(level, {category, row})), characters);
            }
        }
    }
    AddCharacters(web::kTurnHint, characters);
    for (Score digit = 0; digit <= 9; ++digit) {
        AddCharacters(ScoreText(digit), characters);
    }
    std::string text;
    for (const std::string& character : characters) {
        text += character;
    }
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view part = argc == 2 ? argv[1] : "";
    std::string out;
    if (part == "first-frame") {
        const QuizController controller;
        out = web::FirstFrameMarkup(controller.State());
    } else if (part == "style") {
        out = web::DesignedCss();
    } else if (part == "characters") {
        out = QuizCharacters();
    } else {
        std::fprintf(stderr, "usage: site_parts first-frame|style|characters\n");
        return 2;
    }
    out += "\n";
    return std::fwrite(out.data(), 1, out.size(), stdout) == out.size() ? 0 : 1;
}
