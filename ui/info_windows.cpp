#include "info_windows.h"

#include <span>
#include <string_view>
#include <vector>

#include "form_builder.h"

namespace kvarcelot::ui {

namespace {

using enum ControlKind;

constexpr WindowSpec kHelpWindow{"Помощь", 255, 795, 11370, 8100, Rgb(0xFFFFFF)};
constexpr WindowSpec kAboutWindow{"О программе", 2985, 4800, 5925, 3615, Rgb(0xC0C0FF)};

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

constexpr std::string_view kProductUpperLines[] = {"2.7 GHz 800MHz 2Mb ", "LGA775 BOX w/cooler"};
constexpr std::string_view kProductLowerLines[] = {"X4 965 3.4 GHz 8Mb Socket-",
                                                   "AM3 Black Edition BOX ", "w/cooler"};

// The sample column copies the main window's controls; none of them does anything.
// clang-format off
constexpr ControlSpec kHelpControls[] = {
    {"heading", Label, "Помощь", {3600, 120, 1215, 375},
     Rgb(0xC0C0FF), kStandardColour, Bold(13.5)},
    {"helpText", Label, kHelpText, {240, 600, 8295, 7335},
     Rgb(0x8080FF), SystemColour(14), Bold(12)},
    {"columnHeading", Label, "Примерный вид надписей и кнопок", {8640, 120, 2295, 495},
     Rgb(0xC0C0FF), kStandardColour, Bold(9.75)},
    {"startQuizTop", ColouredButton, "НАЧТЬ ИГРУ", {9120, 720, 1455, 375},
     Rgb(0x8080FF), kStandardColour, Bold(8.25)},
    {"level1", ColouredButton, "1 уровень", {9360, 1200, 975, 495},
     Rgb(0xFFFFFF), kStandardColour, kWindowFont},
    {"taskTop", BorderedLabel, "Кварцелот для....", {8640, 1800, 2655, 255},
     Rgb(0xC0C0FF), kStandardColour, Bold(8.25)},
    {"startLevel", StandardButton, "Начать", {9240, 2160, 1215, 495},
     kStandardColour, kStandardColour, Bold(9.75)},
    {"systemUnit", ColouredButton, "Системный блок", {8640, 2760, 2535, 495},
     Rgb(0xFFFFFF), kStandardColour, Bold(8.25)},
    {"equipment", ColouredButton, "Оборудование", {8640, 3360, 2535, 495},
     Rgb(0xFFFFFF), kStandardColour, Bold(8.25)},
    {"tickUpper", CheckBox, "", {8640, 3960, 255, 255},
     Rgb(0xFFFFFF), kStandardColour, kWindowFont, {}, true, "Образец отметки, верхний"},
    {"productUpper", LockedComboBox, "Intel Pentium E5400", {8880, 3960, 2295, 315},
     kStandardColour, kStandardColour, kWindowFont, kProductUpperLines},
    {"tickLower", CheckBox, "", {8640, 4320, 255, 255},
     Rgb(0xFFFFFF), kStandardColour, kWindowFont, {}, false, "Образец отметки, нижний"},
    {"productLower", LockedComboBox, "AMD Phenom II", {8880, 4320, 2295, 315},
     kStandardColour, kStandardColour, kWindowFont, kProductLowerLines},
    {"scoreCaption", Label, "Очки:", {8640, 4680, 1455, 615},
     Rgb(0x8080FF), Rgb(0xFFFFFF), Bold(24)},
    {"score", Label, "70", {10080, 4680, 975, 615},
     Rgb(0x8080FF), Rgb(0xFFFFFF), Bold(24)},
    {"done", ColouredButton, "Сделано!", {9000, 5400, 1935, 495},
     SystemColour(20), kStandardColour, Bold(9.75)},
    {"level2", ColouredButton, "2 уровень", {9480, 6000, 975, 495},
     Rgb(0xFFFFFF), kStandardColour, kWindowFont},
    {"taskBottom", BorderedLabel, "Кварцелот для....", {8640, 6600, 2655, 255},
     Rgb(0xC0C0FF), kStandardColour, Bold(8.25)},
    {"playAgain", ColouredButton, "Играть снова", {9000, 6960, 1935, 495},
     SystemColour(20), kStandardColour, Bold(9.75)},
    {"startQuizBottom", ColouredButton, "НАЧТЬ ИГРУ", {9240, 7560, 1455, 375},
     Rgb(0x8080FF), kStandardColour, Bold(8.25)},
};
// clang-format on

// Down the sample column, each drop-down field before the tick box at its left.
constexpr std::string_view kHelpFocusOrder[] = {
    "startQuizTop", "level1",    "startLevel",      "systemUnit", "equipment",
    "productUpper", "tickUpper", "productLower",    "tickLower",  "done",
    "level2",       "playAgain", "startQuizBottom",
};

// clang-format off
constexpr ControlSpec kAboutControls[] = {
    {"aboutText", Label, kAboutText, {240, 240, 5415, 3135},
     Rgb(0xFFFFFF), kStandardColour, Regular(12)},
};
// clang-format on

QWidget& Child(QWidget& window, std::string_view name) {
    return *window.findChild<QWidget*>(FromUtf8(name), Qt::FindDirectChildrenOnly);
}

void SetFocusOrder(QWidget& window, std::span<const std::string_view> names) {
    std::vector<QWidget*> order;
    for (std::string_view name : names) {
        order.push_back(&Child(window, name));
    }
    ChainFocus(order);
}

}  // namespace

HelpWindow::HelpWindow() {
    SetUpWindow(*this, kHelpWindow);
    BuildControls(kHelpControls, this);
    SetFocusOrder(*this, kHelpFocusOrder);
}

AboutWindow::AboutWindow() {
    SetUpWindow(*this, kAboutWindow);
    BuildControls(kAboutControls, this);
}

}  // namespace kvarcelot::ui
