#include "main_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <string>

#include "assets.h"
#include "form_builder.h"
#include "level_table.h"
#include "quiz_controller.h"

namespace kvarcelot::ui {

namespace {

using PressAction = void (*)(QuizController&);

void PressStartQuiz(QuizController& quiz) {
    quiz.StartQuiz();
}
void PressDone(QuizController& quiz) {
    quiz.Done();
}
template <int level>
void PressSelectLevel(QuizController& quiz) {
    quiz.SelectLevel(level);
}
template <int level>
void PressStartLevel(QuizController& quiz) {
    quiz.StartLevel(level);
}
template <SecondaryWindow window>
void PressShow(QuizController& quiz) {
    quiz.Registry().Show(window);
}

using enum ControlKind;
using enum MainControl;
using enum SecondaryWindow;

struct MainControlRow {
    MainControl control;
    PressAction press;  // nullptr: labels, pictures and the two bars react to nothing
    ControlSpec design;
    // What a screen reader calls the control where its caption does not say it; empty: the
    // caption serves.
    std::string_view accessibleName;
};

// Form1 as designed, in twips, from the top of the window down. Command2, Label2 and Label4
// carry no caption here: the quiz owns theirs.
// clang-format off
constexpr MainControlRow kRows[] = {
    {Command1, &PressStartQuiz, {"Command1", ColouredButton, "НАЧТЬ ИГРУ",
        {120, 120, 1335, 495}, Rgb(0x8080FF), kStandardColour, Bold(8.25)}, ""},
    {Command4, &PressShow<Form4>, {"Command4", ColouredButton, "Помощь",
        {1560, 120, 1095, 495}, Rgb(0x8080FF), kStandardColour, Bold(8.25)}, ""},
    {Command3, nullptr, {"Command3", ColouredButton, "",
        {2640, 120, 735, 255}, Rgb(0xC0C0FF), kStandardColour, kWindowFont},
        "Декоративная полоса"},
    {Command5, &PressShow<Form5>, {"Command5", ColouredButton, "О программе",
        {3360, 120, 1215, 255}, Rgb(0xC0C0FF), kStandardColour, kWindowFont}, ""},
    {Command6, nullptr, {"Command6", ColouredButton, "",
        {4560, 120, 2655, 255}, Rgb(0xC0C0FF), kStandardColour, kWindowFont},
        "Декоративная полоса"},
    {Label5, nullptr, {"Label5", BorderedLabel, "    Макс . кол-во очков для каждого уровня 1000",
        {2640, 360, 4575, 255}, Rgb(0x8080FF), Rgb(0xFFFFFF), Bold(8.25)},
        "Максимальное количество очков для каждого уровня: 1000"},
    {Label2, nullptr, {"Label2", BorderedLabel, "",
        {2160, 840, 4215, 255}, Rgb(0xC0C0FF), kStandardColour, Bold(8.25)},
        "Задание"},
    {Label3, nullptr, {"Label3", Label, "Очки:",
        {2760, 1320, 1455, 615}, Rgb(0x8080FF), Rgb(0xFFFFFF), Bold(24)}, ""},
    {Label4, nullptr, {"Label4", Label, "",
        {4200, 1320, 1455, 615}, Rgb(0x8080FF), Rgb(0xFFFFFF), Bold(24)},
        "Набранные очки"},
    {Label1, nullptr, {"Label1", Label, "Игра:           Кварцелот",
        {1560, 1800, 4575, 1335}, Rgb(0xFFFFFF), kStandardColour, Bold(24)},
        "Игра: Кварцелот"},
    {Command29, &PressShow<Form3>, {"Command29", ColouredButton, "Системный блок",
        {1920, 2400, 4455, 495}, Rgb(0xFFFFFF), kStandardColour, Bold(8.25)}, ""},
    {Command30, &PressShow<Form2>, {"Command30", ColouredButton, "Оборудование",
        {1920, 3120, 4455, 495}, Rgb(0xFFFFFF), kStandardColour, Bold(8.25)}, ""},
    {Command2, &PressDone, {"Command2", ColouredButton, "",
        {3240, 3960, 1935, 495}, SystemColour(20), kStandardColour, Bold(9.75)}, ""},
    {Command17, &PressStartLevel<1>, {"Command17", StandardButton, "Начать",
        {3360, 4080, 1215, 495}, kStandardColour, kStandardColour, Bold(9.75)},
        "Начать уровень 1"},
    {Command21, &PressStartLevel<2>, {"Command21", StandardButton, "Начать",
        {3360, 4080, 1215, 495}, kStandardColour, kStandardColour, Bold(9.75)},
        "Начать уровень 2"},
    {Command22, &PressStartLevel<3>, {"Command22", StandardButton, "Начать",
        {3360, 4080, 1215, 495}, kStandardColour, kStandardColour, Bold(9.75)},
        "Начать уровень 3"},
    {Command27, &PressStartLevel<4>, {"Command27", StandardButton, "Начать",
        {3360, 4080, 1215, 495}, kStandardColour, kStandardColour, Bold(9.75)},
        "Начать уровень 4"},
    {Command28, &PressStartLevel<5>, {"Command28", StandardButton, "Начать",
        {3360, 4080, 1215, 495}, kStandardColour, kStandardColour, Bold(9.75)},
        "Начать уровень 5"},
    {Command7, &PressSelectLevel<1>, {"Command7", ColouredButton, "1 уровень",
        {120, 1080, 975, 495}, Rgb(0xFFFFFF), kStandardColour, kWindowFont}, ""},
    {Command9, &PressSelectLevel<2>, {"Command9", ColouredButton, "2 уровень",
        {120, 1800, 975, 495}, Rgb(0xFFFFFF), kStandardColour, kWindowFont}, ""},
    {Command10, &PressSelectLevel<3>, {"Command10", ColouredButton, "3 уровень",
        {120, 2520, 975, 495}, Rgb(0xFF8000), kStandardColour, kWindowFont}, ""},
    {Command13, &PressSelectLevel<4>, {"Command13", ColouredButton, "4 уровень",
        {120, 3240, 975, 495}, Rgb(0xC0C0C0), kStandardColour, kWindowFont}, ""},
    {Command16, &PressSelectLevel<5>, {"Command16", ColouredButton, "5 уровень",
        {120, 3960, 975, 495}, Rgb(0xFFFF00), kStandardColour, kWindowFont}, ""},
    {Image1, nullptr, {"Image1", Picture, "",
        {1320, 1200, 7275, 4800}, kStandardColour, kStandardColour, kWindowFont},
        "Писатель за работой"},
    {Image3, nullptr, {"Image3", Picture, "",
        {1320, 1200, 5805, 4650}, kStandardColour, kStandardColour, kWindowFont},
        "Офисные работники за ноутбуком"},
    {Image4, nullptr, {"Image4", Picture, "",
        {1320, 1200, 7500, 5670}, kStandardColour, kStandardColour, kWindowFont},
        "Мультипликатор рисует на световом столе"},
    {Image7, nullptr, {"Image7", Picture, "",
        {1560, 1200, 5400, 3900}, kStandardColour, kStandardColour, kWindowFont},
        "Диджей за проигрывателем"},
    {Image8, nullptr, {"Image8", Picture, "",
        {1680, 1080, 5145, 4200}, kStandardColour, kStandardColour, kWindowFont},
        "Программист ликует за клавиатурой"},
};
// clang-format on
static_assert(std::size(kRows) == kMainControlCount);

constexpr bool RowsInControlOrder() {
    for (int i = 0; i < kMainControlCount; ++i) {
        if (IndexOf(kRows[i].control) != i) {
            return false;
        }
    }
    return true;
}
static_assert(RowsInControlOrder(), "one row per control, in the order of MainControl");

// The client area's top-left corner sits 2775 twips from the screen's left edge and 600 from
// its top; the title bar and frame lie outside it.
constexpr WindowSpec kWindow{kMainWindowTitle, 2775, 600, 7185, 4530, Rgb(0xFFFFFF)};

// Tab moves down this chain; Qt skips the hidden and disabled buttons, so the two bars are
// never reached.
constexpr MainControl kFocusOrder[] = {
    Command1,  Command4,  Command5,  Command7,  Command9,  Command10,
    Command13, Command16, Command17, Command21, Command22, Command27,
    Command28, Command29, Command30, Command2,  Command3,  Command6,
};

// The captions the quiz writes, and where in its record they stand.
struct QuizCaption {
    MainControl control;
    std::string_view (*text)(const MainWindowState&);
};
constexpr QuizCaption kQuizCaptions[] = {
    {Command2, [](const MainWindowState& state) { return state.doneCaption; }},
    {Label2, [](const MainWindowState& state) { return state.taskLine; }},
    {Label4, [](const MainWindowState& state) -> std::string_view { return state.total; }},
};

bool IsButton(ControlKind kind) {
    return kind == ColouredButton || kind == StandardButton;
}

void SetCaption(QWidget* control, const QString& caption) {
    if (auto* button = qobject_cast<QPushButton*>(control)) {
        button->setText(caption);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(caption);
        // A label whose text changes keeps a fixed name and tells its value as description,
        // so that a screen reader says "Набранные очки, 190".
        label->setAccessibleDescription(caption);
    }
}

}  // namespace

MainWindow::MainWindow(QuizController& controller) : controller_(controller) {
    SetUpWindow(*this, kWindow);
    for (const MainControlRow& row : kRows) {
        QWidget* control = BuildControl(row.design, this);
        controls_[IndexOf(row.control)] = control;
        if (!row.accessibleName.empty()) {
            control->setAccessibleName(FromUtf8(row.accessibleName));
        }
        if (row.press != nullptr) {
            connect(static_cast<QPushButton*>(control), &QPushButton::clicked, this,
                    [this, press = row.press] {
                        press(controller_);
                        Refresh();
                    });
        }
    }
    // Where they overlap, buttons lie above labels and pictures: a level's "Начать" button
    // stands on the lower part of its picture. The pictures lie on the window's surface under
    // everything, so that the level 5 picture, one pixel into the task line, leaves its border.
    for (const MainControlRow& row : kRows) {
        if (IsButton(row.design.kind)) {
            Control(row.control)->raise();
        } else if (row.design.kind == Picture) {
            Control(row.control)->lower();
        }
    }
    std::array<QWidget*, std::size(kFocusOrder)> focusOrder{};
    std::ranges::transform(kFocusOrder, focusOrder.begin(),
                           [this](MainControl control) { return Control(control); });
    setWindowIcon(MainWindowIcon());
    Refresh();
    ChainFocus(focusOrder);
}

void MainWindow::Refresh() {
    const MainWindowState& state = controller_.State();
    for (int i = 0; i < kMainControlCount; ++i) {
        controls_[i]->setVisible(state.controls[i].visible);
        controls_[i]->setEnabled(state.controls[i].enabled);
    }
    for (const QuizCaption& caption : kQuizCaptions) {
        SetCaption(Control(caption.control), FromUtf8(caption.text(state)));
    }
    setWindowTitle(FromUtf8(state.windowCaption));
    // A level's picture is decoded the first time it is shown and kept from then on, so that
    // start-up neither waits for five pictures nor holds them before a level is chosen.
    for (int level = 1; level <= kLevelCount; ++level) {
        const MainControl control = LevelTable::Level(level).picture;
        auto* picture = static_cast<QLabel*>(Control(control));
        if (state.IsVisible(control) && picture->pixmap().isNull()) {
            picture->setPixmap(LevelPicture(level));
        }
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    if (onClose_) {
        onClose_();
    }
}

}  // namespace kvarcelot::ui
