/*
 * Builds the contents of two text windows, Help and About: frame, rows of controls and focus
 * order. InfoWindowOf picks the parts for a window, and FocusPlaces turns the names in a focus
 * order into positions among that window's rows. The About rows are constants. The Help rows join
 * constant texts with samples copied from rows of the main window and the catalogue, so the
 * pictured controls follow the looks of the real ones. Names tie the rows to the focus order, so a
 * rename has to be made in both.
 */
#include "designs/info_windows.h"

#include <algorithm>
#include <array>

#include "catalogue.h"
#include "designs/catalogue_windows.h"
#include "designs/main_window.h"
#include "designs/secondary_windows.h"
#include "misuse.h"

namespace kvarcelot::designs {

namespace {

using enum ControlKind;

// Read from the main window's own row, so the Help heading stays word for word the same as the
// button's caption.
constexpr std::string_view CaptionOf(MainControl control) {
    return MainRowOf(control).design.caption;
}

constexpr const WindowFrame& kHelpFrame = SecondaryWindowDesignOf(SecondaryWindow::Help).frame;
constexpr const WindowFrame& kAboutFrame = SecondaryWindowDesignOf(SecondaryWindow::About).frame;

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

// The adjacent literals join into one string with nothing put between them, so each sentence piece
// ends in its own blank; without it, the last word would run into the next piece.
constexpr std::string_view kAboutText =
    "Игра Кварцелот (бета версия) скоращенная версия игры, полная версия на стадии разработки, "
    "планируется добавить еще 5 уровней(домохозяйка,музыкант, видеоредактор,веб-дизайнер,геймер), "
    "так же помимо \"Системного блока\" и \"Оборудования\" планируется \"Програмное обеспечение\". "
    "Автор: Команда «Кварцелот» Разработчики. "
    "Соавтор: Сообщество «Кварцелот» Участники."
    "                       "  // 23 blanks, which set the notice of rights apart
    "© 2026 Команда «Кварцелот». Все права защищены.";

// Each name must match a row built in HelpControls exactly, since FocusPlaces passes over a name
// it cannot find. The task lines, the score labels and the window's own texts are left out. The
// order is not the row order: each product field comes before its tick box here, but after it
// among the rows.
constexpr std::string_view kHelpFocusOrder[] = {
    "startQuizTop", "level1",    "startLevel",      "systemUnit", "equipment",
    "productUpper", "tickUpper", "productLower",    "tickLower",  "done",
    "level2",       "playAgain", "startQuizBottom",
};

constexpr ControlDesign kAboutControls[] = {
    {.name = "aboutText",
     .kind = Label,
     .caption = kAboutText,
     .rect = {240, 240, 5415, 3135},
     .background = Rgb(0xFFFFFF),
     .font = Regular(12)},
};

// The window's own texts: its heading, the rules and the heading of the sample column.
constexpr ControlDesign kHelpTexts[] = {
    {.name = "heading",
     .kind = Label,
     .caption = CaptionOf(MainControl::HelpButton),
     .rect = {3600, 120, 1215, 375},
     .background = Rgb(0xC0C0FF),
     .font = Bold(13.5)},
    {.name = "helpText",
     .kind = Label,
     .caption = kHelpText,
     .rect = {240, 600, 8295, 7335},
     .background = Rgb(0x8080FF),
     .text = SystemColour(kHighlightTextIndex),
     .font = Bold(12)},
    {.name = "columnHeading",
     .kind = Label,
     .caption = "Примерный вид надписей и кнопок",
     .rect = {8640, 120, 2295, 495},
     .background = Rgb(0xC0C0FF),
     .font = Bold(9.75)},
};

// A sample copies the looks of a control of the main window or the catalogue (its kind,
// colours, font, caption and list) at a place of its own; none of them does anything, and a
// screen reader knows them by their captions.
ControlDesign SampleOf(const ControlDesign& copied, std::string_view name, TwipRect rect,
                       std::string_view caption) {
    // The whole row is copied first, so whatever is not replaced below carries over, such as kind,
    // colours, font and list lines. The accessible texts are cleared because they would describe
    // the copied control, not the sample.
    ControlDesign sample = copied;
    sample.name = name;
    sample.rect = rect;
    sample.caption = caption;
    sample.accessibleName = {};
    sample.accessibleDescription = {};
    return sample;
}
ControlDesign SampleOf(MainControl copied, std::string_view name, TwipRect rect,
                       std::string_view caption) {
    // Takes the caption separately because one control can serve for several samples: DoneButton
    // appears once with kDoneCaption and once with kPlayAgainCaption.
    return SampleOf(MainRowOf(copied).design, name, rect, caption);
}
ControlDesign SampleOf(MainControl copied, std::string_view name, TwipRect rect) {
    return SampleOf(copied, name, rect, MainRowOf(copied).design.caption);
}
ControlDesign ProductSampleOf(ItemRef product, std::string_view name, TwipRect rect) {
    // The local field may go once the sample is returned: the sample is a copy of its own, and its
    // caption and list are views of text held elsewhere.
    const ControlDesign field = FieldDesign(product);
    return SampleOf(field, name, rect, field.caption);
}
// The sample boxes stand on white and are told apart by name; the upper one comes ticked.
ControlDesign TickSampleOf(std::string_view name, TwipRect rect, bool ticked,
                           std::string_view accessibleName) {
    // The accessible name has to be set after SampleOf, which clears it. With an empty caption,
    // that name is all a screen reader has to tell the two boxes apart.
    ControlDesign box = SampleOf(BoxDesign({kMonitorCategory, 1}), name, rect, {});
    box.background = Rgb(0xFFFFFF);
    box.ticked = ticked;
    box.accessibleName = accessibleName;
    return box;
}

// The sample column, from the top down: the main window's buttons and labels in the order a
// level uses them, and two processors of the catalogue.
std::span<const ControlDesign> HelpControls() {
    using enum MainControl;
    // Built once, on the first call, and kept for the rest of the program, so the returned span
    // stays valid after the function ends.
    static const auto controls = [] {
        // Row order matters where samples overlap. The upper tick box ends at 8640 + 255 = 8895,
        // while its field starts at 8880; within one stacking layer the later row, here the field,
        // covers that strip of 15 twips.
        const ControlDesign samples[] = {
            SampleOf(StartGame, "startQuizTop", {9120, 720, 1455, 375}),
            SampleOf(LevelButton1, "level1", {9360, 1200, 975, 495}),
            SampleOf(TaskLine, "taskTop", {8640, 1800, 2655, 255}, kTaskSample),
            SampleOf(StartButton1, "startLevel", {9240, 2160, 1215, 495}),
            SampleOf(SystemUnitButton, "systemUnit", {8640, 2760, 2535, 495}),
            SampleOf(EquipmentButton, "equipment", {8640, 3360, 2535, 495}),
            TickSampleOf("tickUpper", {8640, 3960, 255, 255}, true, "Образец отметки, верхний"),
            ProductSampleOf({5, 1}, "productUpper", {8880, 3960, 2295, 315}),
            TickSampleOf("tickLower", {8640, 4320, 255, 255}, false, "Образец отметки, нижний"),
            ProductSampleOf({5, 2}, "productLower", {8880, 4320, 2295, 315}),
            SampleOf(ScoreCaption, "scoreCaption", {8640, 4680, 1455, 615}),
            SampleOf(Total, "score", {10080, 4680, 975, 615}, "70"),
            SampleOf(DoneButton, "done", {9000, 5400, 1935, 495}, kDoneCaption),
            SampleOf(LevelButton2, "level2", {9480, 6000, 975, 495}),
            SampleOf(TaskLine, "taskBottom", {8640, 6600, 2655, 255}, kTaskSample),
            SampleOf(DoneButton, "playAgain", {9000, 6960, 1935, 495}, kPlayAgainCaption),
            SampleOf(StartGame, "startQuizBottom", {9240, 7560, 1455, 375}),
        };
        // The array's size follows both lists, so a new row needs no count changed. The inner copy
        // runs first and returns the place just past the texts, where the outer one puts the
        // samples: with 3 texts, the first sample lands at index 3.
        std::array<ControlDesign, std::size(kHelpTexts) + std::size(samples)> rows{};
        std::copy(std::begin(samples), std::end(samples),
                  std::copy(std::begin(kHelpTexts), std::end(kHelpTexts), rows.begin()));
        return rows;
    }();
    return controls;
}

}  // namespace

InfoWindowParts InfoWindowOf(SecondaryWindow window) {
    switch (window) {
        case SecondaryWindow::Help:
            return {kHelpFrame, HelpControls(), kHelpFocusOrder};
        case SecondaryWindow::About:
            // The About window has a single label, so its focus order is empty and FocusPlaces
            // gives an empty list for it.
            return {kAboutFrame, kAboutControls, {}};
        case SecondaryWindow::Equipment:
        case SecondaryWindow::SystemUnit:
            break;
    }
    // Reached for the two catalogue windows, whose rows are not built here; the message carries
    // the index of the window asked for.
    RefuseMisuse("InfoWindowOf", "window ", IndexOf(window), " is no Help or About window");
}

// The result keeps the focus order, not the row order: in the Help window "productUpper" gives 10
// and then "tickUpper" gives 9. If two rows shared a name, the first would be taken.
std::vector<std::size_t> FocusPlaces(const InfoWindowParts& parts) {
    std::vector<std::size_t> places;
    for (std::string_view name : parts.focusOrder) {
        const auto found =
            std::find_if(parts.controls.begin(), parts.controls.end(),
                         [name](const ControlDesign& control) { return control.name == name; });
        // A name without a row is skipped, so the result can be shorter than the focus order and
        // must not be matched to it by index.
        if (found != parts.controls.end()) {
            places.push_back(static_cast<std::size_t>(found - parts.controls.begin()));
        }
    }
    return places;
}

}  // namespace kvarcelot::designs
