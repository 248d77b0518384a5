#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "designs/controls.h"
#include "designs/window_frame.h"
#include "main_window_state.h"
#include "score_text.h"
#include "secondary_window.h"

namespace kvarcelot::designs {

// One control of Form1 and its design.
struct MainRow {
    MainControl control;
    ControlDesign design;
};

namespace main_window_detail {
using enum ControlKind;
using enum MainControl;
inline constexpr std::string_view kDecorativeBar = "Декоративная полоса";

// The five "Начать" buttons are one button at one place, one for each level, told apart by what
// a screen reader calls them.
constexpr MainRow StartButton(MainControl control, std::string_view name,
                              std::string_view accessibleName) {
    return {control,
            {.name = name,
             .kind = StandardButton,
             .caption = "Начать",
             .rect = {3360, 4080, 1215, 495},
             .font = Bold(9.75),
             .accessibleName = accessibleName}};
}

// Form1 as designed, in twips, from the top of the window down. DoneButton, TaskLine and Total
// carry no caption here: the quiz owns theirs (kQuizCaptions).
// clang-format off
inline constexpr MainRow kRows[] = {
    {StartGame, {"Command1", ColouredButton, "НАЧТЬ ИГРУ",
        {120, 120, 1335, 495}, Rgb(0x8080FF), kStandardColour, Bold(8.25)}},
    {HelpButton, {"Command4", ColouredButton, "Помощь",
        {1560, 120, 1095, 495}, Rgb(0x8080FF), kStandardColour, Bold(8.25)}},
    {LeftBar, {"Command3", ColouredButton, "",
        {2640, 120, 735, 255}, Rgb(0xC0C0FF), kStandardColour, kWindowFont, {}, false,
        kDecorativeBar, {}, true}},
    {AboutButton, {"Command5", ColouredButton, "О программе",
        {3360, 120, 1215, 255}, Rgb(0xC0C0FF), kStandardColour, kWindowFont}},
    {RightBar, {"Command6", ColouredButton, "",
        {4560, 120, 2655, 255}, Rgb(0xC0C0FF), kStandardColour, kWindowFont, {}, false,
        kDecorativeBar, {}, true}},
    {MaxScoreNote, {"Label5", BorderedLabel, "    Макс . кол-во очков для каждого уровня 1000",
        {2640, 360, 4575, 255}, Rgb(0x8080FF), Rgb(0xFFFFFF), Bold(8.25), {}, false,
        "Максимальное количество очков для каждого уровня: 1000"}},
    {TaskLine, {"Label2", BorderedLabel, "",
        {2160, 840, 4215, 255}, Rgb(0xC0C0FF), kStandardColour, Bold(8.25), {}, false,
        "Задание"}},
    {ScoreCaption, {"Label3", Label, "Очки:",
        {2760, 1320, 1455, 615}, Rgb(0x8080FF), Rgb(0xFFFFFF), Bold(24)}},
    {Total, {"Label4", Label, "",
        {4200, 1320, 1455, 615}, Rgb(0x8080FF), Rgb(0xFFFFFF), Bold(24)}},
    {Title, {"Label1", Label, "Игра:           Кварцелот",
        {1560, 1800, 4575, 1335}, Rgb(0xFFFFFF), kStandardColour, Bold(24), {}, false,
        "Игра: Кварцелот"}},
    {SystemUnitButton, {"Command29", ColouredButton, "Системный блок",
        {1920, 2400, 4455, 495}, Rgb(0xFFFFFF), kStandardColour, Bold(8.25)}},
    {EquipmentButton, {"Command30", ColouredButton, "Оборудование",
        {1920, 3120, 4455, 495}, Rgb(0xFFFFFF), kStandardColour, Bold(8.25)}},
    {DoneButton, {"Command2", ColouredButton, "",
        {3240, 3960, 1935, 495}, SystemColour(kButtonHighlightIndex), kStandardColour,
        Bold(9.75)}},
    StartButton(StartButton1, "Command17", "Начать уровень 1"),
    StartButton(StartButton2, "Command21", "Начать уровень 2"),
    StartButton(StartButton3, "Command22", "Начать уровень 3"),
    StartButton(StartButton4, "Command27", "Начать уровень 4"),
    StartButton(StartButton5, "Command28", "Начать уровень 5"),
    {LevelButton1, {"Command7", ColouredButton, "1 уровень",
        {120, 1080, 975, 495}, Rgb(0xFFFFFF), kStandardColour, kWindowFont}},
    {LevelButton2, {"Command9", ColouredButton, "2 уровень",
        {120, 1800, 975, 495}, Rgb(0xFFFFFF), kStandardColour, kWindowFont}},
    {LevelButton3, {"Command10", ColouredButton, "3 уровень",
        {120, 2520, 975, 495}, Rgb(0xFF8000), kStandardColour, kWindowFont}},
    {LevelButton4, {"Command13", ColouredButton, "4 уровень",
        {120, 3240, 975, 495}, Rgb(0xC0C0C0), kStandardColour, kWindowFont}},
    {LevelButton5, {"Command16", ColouredButton, "5 уровень",
        {120, 3960, 975, 495}, Rgb(0xFFFF00), kStandardColour, kWindowFont}},
    {Picture1, {"Image1", Picture, "",
        {1320, 1200, 7275, 4800}, kStandardColour, kStandardColour, kWindowFont, {}, false,
        "Писатель за работой"}},
    {Picture2, {"Image3", Picture, "",
        {1320, 1200, 5805, 4650}, kStandardColour, kStandardColour, kWindowFont, {}, false,
        "Офисные работники за ноутбуком"}},
    {Picture3, {"Image4", Picture, "",
        {1320, 1200, 7500, 5670}, kStandardColour, kStandardColour, kWindowFont, {}, false,
        "Мультипликатор рисует на световом столе"}},
    {Picture4, {"Image7", Picture, "",
        {1560, 1200, 5400, 3900}, kStandardColour, kStandardColour, kWindowFont, {}, false,
        "Диджей за проигрывателем"}},
    {Picture5, {"Image8", Picture, "",
        {1680, 1080, 5145, 4200}, kStandardColour, kStandardColour, kWindowFont, {}, false,
        "Программист ликует за клавиатурой"}},
};
// clang-format on

constexpr bool RowsInControlOrder() {
    for (int i = 0; i < kMainControlCount; ++i) {
        if (IndexOf(kRows[i].control) != i) {
            return false;
        }
    }
    return true;
}
static_assert(std::size(kRows) == kMainControlCount);
static_assert(RowsInControlOrder(), "one row per control, in the order of MainControl");

constexpr std::array<MainControl, kMainControlCount> BottomToTop() {
    std::array<MainControl, kMainControlCount> order{};
    for (int i = 0; i < kMainControlCount; ++i) {
        order[i] = kRows[i].control;
    }
    // A stable insertion sort by the stacking rule: the table is small and this runs at compile
    // time.
    for (int i = 1; i < kMainControlCount; ++i) {
        for (int j = i; j > 0; --j) {
            const int above = IndexOf(order[j - 1]);
            const int below = IndexOf(order[j]);
            if (!StacksAbove(kRows[above].design.kind, above, kRows[below].design.kind, below)) {
                break;
            }
            std::swap(order[j - 1], order[j]);
        }
    }
    return order;
}
}  // namespace main_window_detail

// Form1's controls, one row per MainControl in its order.
inline constexpr std::span<const MainRow> kMainRows = main_window_detail::kRows;

constexpr const MainRow& MainRowOf(MainControl control) {
    return main_window_detail::kRows[IndexOf(control)];
}

// The client area's top-left corner sits 2775 twips from the screen's left edge and 600 from
// its top.
inline constexpr WindowFrame kMainFrame{kMainWindowTitle, {2775, 600, 7185, 4530}, Rgb(0xFFFFFF)};

// Form1's controls from the lowest to the highest, by the stacking rule (StackLayer): a level's
// "Начать" button stands on the lower part of its picture, and the level 5 picture, one pixel
// into the task line, leaves the line's border.
inline constexpr std::array<MainControl, kMainControlCount> kMainStacking =
    main_window_detail::BottomToTop();

// Tab moves down this chain, skipping what is hidden or disabled, so the two bars are never
// reached; the first enabled control in it has the focus when the window opens.
inline constexpr MainControl kMainFocusOrder[] = {
    MainControl::StartGame,    MainControl::HelpButton,       MainControl::AboutButton,
    MainControl::LevelButton1, MainControl::LevelButton2,     MainControl::LevelButton3,
    MainControl::LevelButton4, MainControl::LevelButton5,     MainControl::StartButton1,
    MainControl::StartButton2, MainControl::StartButton3,     MainControl::StartButton4,
    MainControl::StartButton5, MainControl::SystemUnitButton, MainControl::EquipmentButton,
    MainControl::DoneButton,   MainControl::LeftBar,          MainControl::RightBar,
};

// The captions the quiz writes, and where in its record they stand. A screen reader is told a
// label of them by what it shows (designs/accessible_names.h: MainAccessibleName).
struct QuizCaption {
    MainControl control;
    std::string (*text)(const MainWindowState&);
};
inline constexpr QuizCaption kQuizCaptions[] = {
    {MainControl::DoneButton,
     [](const MainWindowState& state) { return std::string(state.doneCaption); }},
    {MainControl::TaskLine,
     [](const MainWindowState& state) { return std::string(state.taskLine); }},
    {MainControl::Total, [](const MainWindowState& state) { return ScoreText(state.total); }},
};

// The caption a control shows in `state`: the quiz's where it owns it, else the design's.
std::string CaptionIn(const MainWindowState& state, MainControl control);

}  // namespace kvarcelot::designs
