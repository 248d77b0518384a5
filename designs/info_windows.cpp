#include "designs/info_windows.h"

#include <algorithm>
#include <array>

#include "catalogue.h"
#include "designs/main_window.h"
#include "designs/secondary_windows.h"
#include "misuse.h"

namespace kvarcelot::designs {

namespace {

using enum ControlKind;

constexpr std::string_view CaptionOf(MainControl control) {
    return MainRowOf(control).design.caption;
}

constexpr const WindowFrame& kHelpFrame = SecondaryWindowDesignOf(SecondaryWindow::Form4).frame;
constexpr const WindowFrame& kAboutFrame = SecondaryWindowDesignOf(SecondaryWindow::Form5).frame;

// The sample of the task line, shown above and below the sample buttons.
constexpr std::string_view kTaskSample = "Кварцелот для....";

// One line, word-wrapped by its label; the leading blank is part of the text.
constexpr std::string_view kHelpText =
    " Для начала игры нажмите \"Начать игру\", после этого нажмите на \"1 уровень\", если вы "
    "готовы, внизу появившейся картинки для кого собрать компьютер, нажмите \"Начать\". В "
    "появившемся игровом меню, окройте дополнительные окна с перечисленным оборудованием с "
    "помощью кнопок \"Системный блок\" и \"Оборудование\". В этих окнах перечислено "
    "оборудование, нужно выбрать какой из 10 вариантов подходит больше для того кому собирают "
    "компьютер(это указано в главном окне), для получении дополнительной информации о данном "
    "оборудовании нажмите на маленькую стрелочку справа от названия(или фирмы) сделав выбор "
    "поставте галочку слева от названия оборудования правильно ли вы ответели вы можете "
    "наблюдать в главном окне где будут считаться ваши баллы если правильно вам приплюсуется 100 "
    "баллов если неправильно 10, все остальные варианты в интервале между 10 и 100. Все сделав "
    "закройте дополнительные окна и нажмите в главном окне \"Сделано!\" и вам откроется 2 "
    "уровень, жмите на \"2 уровень\" после этого вы будете работать так же как на 1 уровне "
    "только компьютер будете собирать для другого и так до 5 уровня, постепенно ваши баллы будут "
    "возрастать максимум который можно набрать это - 5000 очков. Сделав 5 уровень вы можете "
    "начать игру заново для этого жмите \"Играть снова\", при этом меню игры пропадет, а все "
    "ваши баллы сотрутся. Для начала новой игры жмите \"Начать игру\".";

constexpr std::string_view kAboutText =
    "Игра Кварцелот (бета версия) скоращенная версия игры, полная версия на стадии разработки, "
    "планируется добавить еще 5 уровней(домохозяйка,музыкант, видеоредактор,веб-дизайнер,геймер), "
    "так же помимо \"Системного блока\" и \"Оборудования\" планируется \"Програмное обеспечение\". "
    "Автор: Команда «Кварцелот» Разработчики. "
    "Соавтор: Сообщество «Кварцелот» Участники."
    "                       "  // 23 blanks, which set the notice of rights apart
    "© 2026 Команда «Кварцелот». Все права защищены.";

// The sample column copies the main window's controls and two processors of the catalogue,
// with their captions; none of them does anything. The two drop-down fields take their text
// and lines from the catalogue (kProductSamples).
// clang-format off
constexpr ControlDesign kHelpRows[] = {
    {"heading", Label, CaptionOf(MainControl::HelpButton), {3600, 120, 1215, 375},
     Rgb(0xC0C0FF), kStandardColour, Bold(13.5)},
    {"helpText", Label, kHelpText, {240, 600, 8295, 7335},
     Rgb(0x8080FF), SystemColour(kHighlightTextIndex), Bold(12)},
    {"columnHeading", Label, "Примерный вид надписей и кнопок", {8640, 120, 2295, 495},
     Rgb(0xC0C0FF), kStandardColour, Bold(9.75)},
    {"startQuizTop", ColouredButton, CaptionOf(MainControl::StartGame), {9120, 720, 1455, 375},
     Rgb(0x8080FF), kStandardColour, Bold(8.25)},
    {"level1", ColouredButton, CaptionOf(MainControl::LevelButton1), {9360, 1200, 975, 495},
     Rgb(0xFFFFFF), kStandardColour, kWindowFont},
    {"taskTop", BorderedLabel, kTaskSample, {8640, 1800, 2655, 255},
     Rgb(0xC0C0FF), kStandardColour, Bold(8.25)},
    {"startLevel", StandardButton, CaptionOf(MainControl::StartButton1), {9240, 2160, 1215, 495},
     kStandardColour, kStandardColour, Bold(9.75)},
    {"systemUnit", ColouredButton, CaptionOf(MainControl::SystemUnitButton), {8640, 2760, 2535, 495},
     Rgb(0xFFFFFF), kStandardColour, Bold(8.25)},
    {"equipment", ColouredButton, CaptionOf(MainControl::EquipmentButton), {8640, 3360, 2535, 495},
     Rgb(0xFFFFFF), kStandardColour, Bold(8.25)},
    {"tickUpper", CheckBox, "", {8640, 3960, 255, 255},
     Rgb(0xFFFFFF), kStandardColour, kWindowFont, {}, true, "Образец отметки, верхний"},
    {"productUpper", LockedComboBox, "", {8880, 3960, 2295, 315},
     kStandardColour, kStandardColour, kWindowFont},
    {"tickLower", CheckBox, "", {8640, 4320, 255, 255},
     Rgb(0xFFFFFF), kStandardColour, kWindowFont, {}, false, "Образец отметки, нижний"},
    {"productLower", LockedComboBox, "", {8880, 4320, 2295, 315},
     kStandardColour, kStandardColour, kWindowFont},
    {"scoreCaption", Label, CaptionOf(MainControl::ScoreCaption), {8640, 4680, 1455, 615},
     Rgb(0x8080FF), Rgb(0xFFFFFF), Bold(24)},
    {"score", Label, "70", {10080, 4680, 975, 615},
     Rgb(0x8080FF), Rgb(0xFFFFFF), Bold(24)},
    {"done", ColouredButton, kDoneCaption, {9000, 5400, 1935, 495},
     SystemColour(kButtonHighlightIndex), kStandardColour, Bold(9.75)},
    {"level2", ColouredButton, CaptionOf(MainControl::LevelButton2), {9480, 6000, 975, 495},
     Rgb(0xFFFFFF), kStandardColour, kWindowFont},
    {"taskBottom", BorderedLabel, kTaskSample, {8640, 6600, 2655, 255},
     Rgb(0xC0C0FF), kStandardColour, Bold(8.25)},
    {"playAgain", ColouredButton, kPlayAgainCaption, {9000, 6960, 1935, 495},
     SystemColour(kButtonHighlightIndex), kStandardColour, Bold(9.75)},
    {"startQuizBottom", ColouredButton, CaptionOf(MainControl::StartGame), {9240, 7560, 1455, 375},
     Rgb(0x8080FF), kStandardColour, Bold(8.25)},
};
// clang-format on

struct ProductSample {
    std::string_view control;
    ItemRef product;
};
constexpr ProductSample kProductSamples[] = {
    {"productUpper", {5, 1}},
    {"productLower", {5, 2}},
};

constexpr std::string_view kHelpFocusOrder[] = {
    "startQuizTop", "level1",    "startLevel",      "systemUnit", "equipment",
    "productUpper", "tickUpper", "productLower",    "tickLower",  "done",
    "level2",       "playAgain", "startQuizBottom",
};

// clang-format off
constexpr ControlDesign kAboutControls[] = {
    {"aboutText", Label, kAboutText, {240, 240, 5415, 3135},
     Rgb(0xFFFFFF), kStandardColour, Regular(12)},
};
// clang-format on

std::span<const ControlDesign> HelpControls() {
    static const auto controls = [] {
        std::array<ControlDesign, std::size(kHelpRows)> rows{};
        std::copy(std::begin(kHelpRows), std::end(kHelpRows), rows.begin());
        for (const ProductSample& sample : kProductSamples) {
            ControlDesign& field = *std::find_if(
                rows.begin(), rows.end(),
                [&sample](const ControlDesign& row) { return row.name == sample.control; });
            const CatalogueItem& product = Catalogue::Item(sample.product);
            field.caption = product.brandText;
            field.lines = product.listLines();
        }
        return rows;
    }();
    return controls;
}

}  // namespace

InfoWindowParts InfoWindowOf(SecondaryWindow window) {
    switch (window) {
        case SecondaryWindow::Form4:
            return {kHelpFrame, HelpControls(), kHelpFocusOrder};
        case SecondaryWindow::Form5:
            return {kAboutFrame, kAboutControls, {}};
        case SecondaryWindow::Form2:
        case SecondaryWindow::Form3:
            break;
    }
    RefuseMisuse("InfoWindowOf", "window %d is no Help or About window", IndexOf(window));
}

}  // namespace kvarcelot::designs
