// Prints, as shell assignments, what the scripts that drive the real program on an X server
// must know of it (tests/e2e/x_session.sh): the captions they wait for, and where on a window
// the controls they click or look at stand, in pixels of its client area. They take these from
// the quiz and the designs rather than write them again.
#include <iostream>
#include <string>
#include <string_view>

#include "designs/catalogue_windows.h"
#include "designs/main_window.h"
#include "designs/twips.h"
#include "level_table.h"
#include "main_window_state.h"

namespace {

using namespace kvarcelot;

// A shell word in single quotes; a quote inside it ends the word, is escaped and starts again.
std::string Quoted(std::string_view text) {
    std::string word = "'";
    for (const char letter : text) {
        word += letter == '\'' ? std::string("'\\''") : std::string(1, letter);
    }
    return word + "'";
}

// The centre of a control, as "x y".
std::string CentreOf(designs::TwipRect twips) {
    const designs::PixelRect rect = designs::InPixels(twips);
    return std::to_string(rect.left + rect.width / 2) + ' ' +
           std::to_string(rect.top + rect.height / 2);
}

std::string CentreOf(MainControl control) {
    return CentreOf(designs::MainRowOf(control).design.rect);
}

void Assign(std::string_view name, std::string_view value) {
    std::cout << name << '=' << Quoted(value) << '\n';
}

// A bash array indexed by level, 1 to the last.
template <typename ValueOf>
void AssignPerLevel(std::string_view name, ValueOf valueOf) {
    std::cout << name << "=(";
    for (int level = 1; level <= kLevelCount; ++level) {
        std::cout << (level > 1 ? " " : "") << '[' << level
                  << "]=" << Quoted(valueOf(LevelTable::Level(level)));
    }
    std::cout << ")\n";
}

}  // namespace

int main() {
    Assign("main_caption", kMainWindowTitle);
    Assign("equipment_caption", designs::CatalogueFrameOf(SecondaryWindow::Equipment).caption);
    AssignPerLevel("level_prompts", [](const LevelDefinition& level) { return level.prompt; });

    Assign("start_quiz_at", CentreOf(MainControl::StartGame));
    AssignPerLevel("level_button_at",
                   [](const LevelDefinition& level) { return CentreOf(level.levelButton); });
    AssignPerLevel("start_button_at",
                   [](const LevelDefinition& level) { return CentreOf(level.startButton); });
    Assign("equipment_at", CentreOf(MainControl::EquipmentButton));
    Assign("done_at", CentreOf(MainControl::DoneButton));

    // The total's label as ImageMagick crops it: WIDTHxHEIGHT+LEFT+TOP.
    const designs::PixelRect total =
        designs::InPixels(designs::MainRowOf(MainControl::Total).design.rect);
    Assign("total_crop", std::to_string(total.width) + 'x' + std::to_string(total.height) + '+' +
                             std::to_string(total.left) + '+' + std::to_string(total.top));
    // "Мониторы" row 4 in the "Оборудование" window: its box, and the item as "CATEGORY ROW".
    constexpr ItemRef monitor4{1, 4};
    Assign("monitor_4_box_at", CentreOf(designs::RowPlaceOf(monitor4).box));
    Assign("monitor_4_item",
           std::to_string(monitor4.category) + ' ' + std::to_string(monitor4.row));
    return 0;
}
