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
inline constexpr MainRow kRows[] = {
    {StartGame,
     {.name = "Command1",
      .kind = ColouredButton,
      .caption = "НАЧТЬ ИГРУ",
      .rect = {120, 120, 1335, 495},
      .background = Rgb(0x8080FF),
      .font = Bold(8.25)}},
    {HelpButton,
     {.name = "Command4",
      .kind = ColouredButton,
      .caption = "Помощь",
      .rect = {1560, 120, 1095, 495},
      .background = Rgb(0x8080FF),
      .font = Bold(8.25)}},
    {LeftBar,
     {.name = "Command3",
      .kind = ColouredButton,
      .caption = "",
      .rect = {2640, 120, 735, 255},
      .background = Rgb(0xC0C0FF),
      .accessibleName = kDecorativeBar,
      .decorative = true}},
    {AboutButton,
     {.name = "Command5",
      .kind = ColouredButton,
      .caption = "О программе",
      .rect = {3360, 120, 1215, 255},
      .background = Rgb(0xC0C0FF)}},
    {RightBar,
     {.name = "Command6",
      .kind = ColouredButton,
      .caption = "",
      .rect = {4560, 120, 2655, 255},
      .background = Rgb(0xC0C0FF),
      .accessibleName = kDecorativeBar,
      .decorative = true}},
    {MaxScoreNote,
     {.name = "Label5",
      .kind = BorderedLabel,
      .caption = "    Макс . кол-во очков для каждого уровня 1000",
      .rect = {2640, 360, 4575, 255},
      .background = Rgb(0x8080FF),
      .text = Rgb(0xFFFFFF),
      .font = Bold(8.25),
      .accessibleName = "Максимальное количество очков для каждого уровня: 1000"}},
    {TaskLine,
     {.name = "Label2",
      .kind = BorderedLabel,
      .caption = "",
      .rect = {2160, 840, 4215, 255},
      .background = Rgb(0xC0C0FF),
      .font = Bold(8.25),
      .accessibleName = "Задание"}},
    {ScoreCaption,
     {.name = "Label3",
      .kind = Label,
      .caption = "Очки:",
      .rect = {2760, 1320, 1455, 615},
      .background = Rgb(0x8080FF),
      .text = Rgb(0xFFFFFF),
      .font = Bold(24)}},
    {Total,
     {.name = "Label4",
      .kind = Label,
      .caption = "",
      .rect = {4200, 1320, 1455, 615},
      .background = Rgb(0x8080FF),
      .text = Rgb(0xFFFFFF),
      .font = Bold(24)}},
    {Title,
     {.name = "Label1",
      .kind = Label,
      .caption = "Игра:           Кварцелот",
      .rect = {1560, 1800, 4575, 1335},
      .background = Rgb(0xFFFFFF),
      .font = Bold(24),
      .accessibleName = "Игра: Кварцелот"}},
    {SystemUnitButton,
     {.name = "Command29",
      .kind = ColouredButton,
      .caption = "Системный блок",
      .rect = {1920, 2400, 4455, 495},
      .background = Rgb(0xFFFFFF),
      .font = Bold(8.25)}},
    {EquipmentButton,
     {.name = "Command30",
      .kind = ColouredButton,
      .caption = "Оборудование",
      .rect = {1920, 3120, 4455, 495},
      .background = Rgb(0xFFFFFF),
      .font = Bold(8.25)}},
    {DoneButton,
     {.name = "Command2",
      .kind = ColouredButton,
      .caption = "",
      .rect = {3240, 3960, 1935, 495},
      .background = SystemColour(kButtonHighlightIndex),
      .font = Bold(9.75)}},
    StartButton(StartButton1, "Command17", "Начать уровень 1"),
    StartButton(StartButton2, "Command21", "Начать уровень 2"),
    StartButton(StartButton3, "Command22", "Начать уровень 3"),
    StartButton(StartButton4, "Command27", "Начать уровень 4"),
    StartButton(StartButton5, "Command28", "Начать уровень 5"),
    {LevelButton1,
     {.name = "Command7",
      .kind = ColouredButton,
      .caption = "1 уровень",
      .rect = {120, 1080, 975, 495},
      .background = Rgb(0xFFFFFF)}},
    {LevelButton2,
     {.name = "Command9",
      .kind = ColouredButton,
      .caption = "2 уровень",
      .rect = {120, 1800, 975, 495},
      .background = Rgb(0xFFFFFF)}},
    {LevelButton3,
     {.name = "Command10",
      .kind = ColouredButton,
      .caption = "3 уровень",
      .rect = {120, 2520, 975, 495},
      .background = Rgb(0xFF8000)}},
    {LevelButton4,
     {.name = "Command13",
      .kind = ColouredButton,
      .caption = "4 уровень",
      .rect = {120, 3240, 975, 495},
      .background = Rgb(0xC0C0C0)}},
    {LevelButton5,
     {.name = "Command16",
      .kind = ColouredButton,
      .caption = "5 уровень",
      .rect = {120, 3960, 975, 495},
      .background = Rgb(0xFFFF00)}},
    {Picture1,
     {.name = "Image1",
      .kind = Picture,
      .caption = "",
      .rect = {1320, 1200, 7275, 4800},
      .accessibleName = "Писатель за работой"}},
    {Picture2,
     {.name = "Image3",
      .kind = Picture,
      .caption = "",
      .rect = {1320, 1200, 5805, 4650},
      .accessibleName = "Офисные работники за ноутбуком"}},
    {Picture3,
     {.name = "Image4",
      .kind = Picture,
      .caption = "",
      .rect = {1320, 1200, 7500, 5670},
      .accessibleName = "Мультипликатор рисует на световом столе"}},
    {Picture4,
     {.name = "Image7",
      .kind = Picture,
      .caption = "",
      .rect = {1560, 1200, 5400, 3900},
      .accessibleName = "Диджей за проигрывателем"}},
    {Picture5,
     {.name = "Image8",
      .kind = Picture,
      .caption = "",
      .rect = {1680, 1080, 5145, 4200},
      .accessibleName = "Программист ликует за клавиатурой"}},
};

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

// The main window's design name, by which tools and tests know it; the secondary windows'
// stand in secondary_windows.h.
inline constexpr std::string_view kMainWindowName = "Form1";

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
