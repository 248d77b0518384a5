// Draws the main window's total as the program shows it once a level is started and one box of
// the catalogue is ticked, into a PNG file: the real label, built and filled as the program
// fills it, drawn on the display it is started on. The end-to-end test compares it with the
// total on its screen, so that only the right total passes, not any repaint of the label.
//   Usage: total_reference <PNG file> <level> <category> <row>
#include <QApplication>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <charconv>
#include <cstdio>
#include <optional>
#include <string_view>

#include "catalogue.h"
#include "input.h"
#include "item_ref.h"
#include "level_table.h"
#include "looks.h"
#include "main_window.h"
#include "quiz_controller.h"
#include "secondary_window.h"

namespace {

std::optional<int> NumberFrom(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return number;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace kvarcelot;
    const std::optional<int> level = argc == 5 ? NumberFrom(argv[2]) : std::nullopt;
    const std::optional<int> category = argc == 5 ? NumberFrom(argv[3]) : std::nullopt;
    const std::optional<int> row = argc == 5 ? NumberFrom(argv[4]) : std::nullopt;
    if (!level || !category || !row || !IsItem({*category, *row})) {
        std::fprintf(stderr, "usage: total_reference <PNG file> <level> <category> <row>\n");
        return 2;
    }
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    ui::InstallLooks(app);

    if (*level < 1 || *level > kLevelCount) {
        std::fprintf(stderr, "total_reference: there is no level %d\n", *level);
        return 2;
    }
    // The game played up to the level as a player gets there, each level before it started and
    // done without a tick, then the item ticked in its window; the main window shows the records
    // after it. It sends nothing, and no other window is built on the display.
    QuizController quiz;
    ui::MainWindow window(quiz.State(), [](Input) {});
    quiz.Apply(PressInput(MainControl::StartGame));
    for (int before = 1; before < *level; ++before) {
        quiz.Apply(PressInput(LevelTable::Level(before).levelButton));
        quiz.Apply(PressInput(LevelTable::Level(before).startButton));
        quiz.Apply(PressInput(MainControl::DoneButton));
    }
    quiz.Apply(PressInput(LevelTable::Level(*level).levelButton));
    quiz.Apply(PressInput(LevelTable::Level(*level).startButton));
    const ItemRef item{*category, *row};
    const SecondaryWindow catalogue = Catalogue::WindowOf(item.category);
    quiz.Apply(PressInput(OpenerOf(catalogue)));
    quiz.Apply(TickInput(item));
    if (!quiz.Registry().Find(catalogue)->catalogue->IsTicked(item)) {
        std::fprintf(stderr, "total_reference: the tick picks nothing\n");
        return 1;
    }
    window.Refresh();
    const QPixmap total = window.Control(MainControl::Total)->grab();
    if (!total.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "total_reference: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
